/*
 * Carries the result of one file load from an engine asset source to the table loader.
 */
#include "game/data/TableAssetSource.h"

#include "platform/engine/Assets.h"

namespace Content {

// The first result wins: a later Complete or Fail changes nothing.
void TableAssetRequest::Complete(std::vector<std::uint8_t> bytes) {
    if (done_)
        return;
    done_ = true;
    bytes_ = std::move(bytes);
}

void TableAssetRequest::Fail(std::string error) {
    if (done_)
        return;
    done_ = true;
    // A failed request thus always has some text to log.
    error_ = error.empty() ? "load failed" : std::move(error);
}

std::shared_ptr<TableAssetRequest> EngineTableAssetSource::LoadAsync(std::string_view path) {
    auto request = std::make_shared<TableAssetRequest>();
    if (!source_) {
        request->Fail("no asset source for " + std::string(path));
        return request;
    }
    std::string error;
    if (auto bytes = source_->Read(path, &error)) {
        request->Complete(std::move(*bytes));
    } else {
        // The source may fail without giving a reason, so one is built from its description and
        // the path.
        request->Fail(error.empty() ? source_->Describe() + " has no " + std::string(path) : error);
    }
    return request;
}

}  // namespace Content
