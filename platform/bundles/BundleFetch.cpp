/*
 * Fills a caller's shared buffer with one bundle file, in a routine that can span several frames.
 * A local address is read and checked within a single step, while a remote one is downloaded with
 * a wait for the next frame between polls. The buffer is assigned only after every check has
 * passed, so a failure leaves it as it was and surfaces as an exception.
 */
#include "platform/bundles/BundleFetch.h"

#include <stdexcept>

#include "platform/base/Files.h"
#include "platform/base/Sha256.h"
#include "platform/net/DownloadHandlerBuffer.h"
#include "platform/net/WebRequest.h"

namespace Bundles {

Engine::Routine BundleFetch::Run(Net::Uri uri, BundleInfo info,
                                 std::shared_ptr<std::vector<std::uint8_t>> bytes,
                                 std::function<void(float)> progress) {
    if (!uri.IsRemote()) {
        auto path = uri.LocalPath();
        std::string error;
        // An address without a local path counts as a failed read; `error` then stays empty and
        // the message ends at the address.
        auto read = path ? Base::Files::ReadAll(*path, &error) : std::nullopt;
        if (!read)
            throw std::runtime_error("Cannot read the bundle '" + info.FullName() + "' from " +
                                     uri.ToString() + (error.empty() ? std::string() : ": " + error));
        // A local copy passes the same checks as a download.
        if (read->size() != static_cast<std::uint64_t>(info.fileSize))
            throw std::runtime_error("The bundle '" + info.FullName() + "' at " + uri.ToString() +
                                     " has the wrong size: " + std::to_string(read->size()) +
                                     " bytes, expected " + std::to_string(info.fileSize));
        if (Base::Sha256::ToHex(Base::Sha256::Of(*read)) != info.sha256)
            throw std::runtime_error("The bundle '" + info.FullName() + "' at " + uri.ToString() +
                                     " has the wrong SHA-256");
        *bytes = std::move(*read);
        co_return;
    }
    auto handler = std::make_unique<Net::DownloadHandlerBuffer>();
    // Ownership of the handler moves into the request below, so this reference is kept to take the
    // bytes out once the request is done.
    Net::DownloadHandlerBuffer& buffer = *handler;
    // The expected size and digest go to the handler before the request starts, as nothing after
    // the loop compares them.
    handler->Expect({static_cast<std::uint64_t>(info.fileSize), info.sha256});
    auto request = Net::WebRequest::Get(uri.ToString(), std::move(handler));
    request->Send();
    while (!request->IsDone()) {
        if (progress)
            progress(request->DownloadProgress());
        co_await Engine::NextFrame{};
    }
    if (request->Error() != Net::RequestError::None)
        throw std::runtime_error("Downloading the bundle '" + info.FullName() + "' from " + uri.ToString() +
                                 " failed: " + request->ErrorText());
    *bytes = buffer.TakeData();
}

}  // namespace Bundles
