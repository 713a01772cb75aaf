#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/BReader.h"
#include "game/data/ReadJobData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

/// The older table loader: reads table files from the application's streaming-assets folder with web
/// requests, one queued job at a time. No flow of the game loads through it; the table manager only asks
/// whether jobs are queued. A job that fails is logged and the loader goes on with the next one, so a later
/// job always runs.
class TableLoad : public Engine::Component {
public:
    /// The folder address of the table files: "file://<resources>/StreamingAssets/" on the desktop (the
    /// Android and iPhone folders otherwise); built once.
    static const std::string& DATA_PATH();
    /// Forgets the folder address (tests).
    static void ResetForTests();

    int JobCount() const { return static_cast<int>(jobs.size()); }

    void PlayerTable();
    void ItemTable();
    void ThemeTable();
    void DioramaTable();
    void ColoringObjectTable();
    void PR();
    void Multilingual();
    /// Queues every table above.
    void DoTableLoad();

    /// Queues the read of "<DATA_PATH><typeName>.bytes" into rows made by `makeRow`.
    void Read(std::string_view typeName, std::function<std::shared_ptr<BReader>()> makeRow);
    template <class Row>
    void Read(std::string_view typeName) {
        Read(typeName, [] { return std::make_shared<Row>(); });
    }
    /// Queues a job and starts the reading routine when none runs.
    void Enqueue(ReadJobData job);

    /// Works the queue: each job's file is fetched and handed to its action; once the queue is empty it
    /// waits a second for more, then ends.
    Engine::Routine DoRead();

private:
    static inline std::string _data_path;
    Engine::Coroutine working;
    std::deque<ReadJobData> jobs;
};
