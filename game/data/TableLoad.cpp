/*
 * Queues table files and reads them one by one over web requests. Each table method calls Read,
 * which builds the file's address and wraps ReadRows in a job; Enqueue stores the job and starts
 * DoRead unless it is already running. DoRead fetches the file and hands a TableReader over its
 * body to the job, and the rows register themselves in the same static tables the table manager
 * uses. Unlike the manager's reader, ReadRows skips a row whose key is taken and carries on.
 */
#include "game/data/TableLoad.h"

#include <exception>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/ItemTable.h"
#include "game/data/Multilingual.h"
#include "game/data/PR.h"
#include "game/data/PlayerTable.h"
#include "game/data/ThemeTable.h"
#include "platform/base/Log.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/net/Uri.h"
#include "platform/net/WebRequest.h"

REGISTER_COMPONENT(TableLoad)

namespace {

// The comma expression runs Add during static initialisation and yields a bool to store, so the
// reset is registered without an explicit call.
[[maybe_unused]] const bool resetAdded = (Base::ResetRegistry::Add(&TableLoad::ResetForTests), true);

/// Reads rows to the end of the file; a row whose key is taken is reported and skipped.
void ReadRows(const std::string& fileName, TableReader& reader,
              const std::function<std::shared_ptr<BReader>()>& makeRow) {
    int count = 0;
    try {
        while (reader.Position() < reader.Length()) {
            std::shared_ptr<BReader> row = makeRow();
            if (!row->Read(reader))
                break;
            bool registered = false;
            // Only Regist is guarded here. The row has been read in full by now, so the reader
            // stands at the next row and the loop can go on; a format error from Read itself
            // reaches the outer handler and ends the file.
            try {
                registered = row->Regist();
            } catch (const TableFormatError&) {
                registered = false;
            }
            if (!registered) {
                Engine::Debug::Log(fileName + " : Aleady Exist ID : " + std::to_string(row->NUM()));
                continue;
            }
            ++count;
        }
        Engine::Debug::Log(fileName + " Complete : " + std::to_string(count) + ", " +
                           std::to_string(reader.Length()));
    } catch (const std::exception& e) {
        Base::Log::Error(std::string("Load failure.Error:") + e.what() + " (" + fileName + ")");
    }
}

}  // namespace

const std::string& TableLoad::DATA_PATH() {
    if (_data_path.empty()) {
        const std::filesystem::path& dataPath = Engine::Resources::Root();
        switch (Engine::Application::Platform()) {
            case Engine::RuntimePlatform::Android:
                // On Android the address names the application archive first, then the folder
                // inside it after the exclamation mark.
                _data_path = "jar:file://" + dataPath.generic_string() + "!/assets/";
                break;
            case Engine::RuntimePlatform::IPhonePlayer:
                _data_path = Net::Uri::FromLocalPath(dataPath / "Raw").ToString() + "/";
                break;
            case Engine::RuntimePlatform::LinuxPlayer:
            case Engine::RuntimePlatform::WindowsPlayer:
            case Engine::RuntimePlatform::OSXPlayer:
                _data_path = Net::Uri::FromLocalPath(dataPath / "StreamingAssets").ToString() + "/";
                break;
        }
    }
    return _data_path;
}

void TableLoad::ResetForTests() {
    _data_path.clear();
}

void TableLoad::PlayerTable() {
    Read<::PlayerTable>("PlayerTable");
}

void TableLoad::ItemTable() {
    Read<::ItemTable>("ItemTable");
}

void TableLoad::ThemeTable() {
    Read<::ThemeTable>("ThemeTable");
}

void TableLoad::DioramaTable() {
    Read<::DioramaTable>("DioramaTable");
}

void TableLoad::ColoringObjectTable() {
    Read<::ColoringObjectTable>("ColoringObjectTable");
}

void TableLoad::PR() {
    Read<::PR>("PR");
}

void TableLoad::Multilingual() {
    Read<::Multilingual>("Multilingual");
}

void TableLoad::DoTableLoad() {
    PlayerTable();
    ItemTable();
    ThemeTable();
    DioramaTable();
    ColoringObjectTable();
    PR();
    Multilingual();
}

void TableLoad::Read(std::string_view typeName, std::function<std::shared_ptr<BReader>()> makeRow) {
    std::string fileName(typeName);
    std::string address = DATA_PATH() + fileName + ".bytes";
    Engine::Debug::LogWarning(fileName);
    // The job can run after this call has returned, so the lambda holds its own copies of the name
    // and the factory.
    Enqueue(ReadJobData(address,
                        [fileName, makeRow](TableReader& reader) { ReadRows(fileName, reader, makeRow); }));
}

void TableLoad::Enqueue(ReadJobData job) {
    // The push comes first, because DoRead ends at once on an empty queue.
    jobs.push_back(std::move(job));
    if (!working.IsRunning())
        working = StartCoroutine(DoRead());
}

Engine::Routine TableLoad::DoRead() {
    while (!jobs.empty()) {
        while (!jobs.empty()) {
            // The job leaves the queue before its fetch, so JobCount counts only those still
            // waiting. The local job is unaffected by others being queued during the wait.
            ReadJobData job = std::move(jobs.front());
            jobs.pop_front();
            auto request = Net::WebRequest::Get(job.tableDBPath);
            request->Send();
            while (!request->IsDone())
                co_await Engine::NextFrame{};
            Engine::Debug::LogWarning(job.tableDBPath);
            // A failed request is only logged; the action still runs, on the body the request
            // holds.
            if (request->Error() != Net::RequestError::None)
                Engine::Debug::LogWarning("File does not exist : " + job.tableDBPath + ", " +
                                          request->ErrorText());
            // A job that fails ends only itself: the queue goes on, so later jobs still run.
            try {
                TableReader reader(request->Body());
                if (job.action)
                    job.action(reader);
            } catch (const std::exception& e) {
                Base::Log::Error("TableLoad: the job for " + job.tableDBPath + " failed: " + e.what());
            } catch (...) {
                Base::Log::Error("TableLoad: the job for " + job.tableDBPath + " failed");
            }
        }
        // A job added during this second finds the routine still running, so Enqueue starts no
        // second one; the outer loop picks the job up.
        co_await Engine::WaitForSeconds(1.0f);
    }
}
