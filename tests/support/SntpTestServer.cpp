/*
 * Answers UDP datagrams on loopback from a background thread, asking the test's function for each
 * reply. The constructor binds the sockets before it starts the thread; the destructor raises the
 * stop flag and joins. Test threads read the request count through an atomic and the last request
 * under a mutex.
 */
#include "tests/support/SntpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace TestSupport {

SntpTestServer::SntpTestServer(Answer answer, Sender sender, std::vector<std::uint8_t> strangerAnswer)
    : answer_(std::move(answer)), sender_(sender), strangerAnswer_(std::move(strangerAnswer)) {
    std::string error;
    socket_ = Net::UdpSocket::Open(Net::AddressFamily::IPv4, &error);
    EXPECT_TRUE(socket_) << error;
    EXPECT_TRUE(socket_->Bind(*Net::Endpoint::Parse("127.0.0.1", 0)));
    port_ = socket_->LocalEndpoint()->Port();
    if (sender_ != Sender::Server) {
        stranger_ = Net::UdpSocket::Open(Net::AddressFamily::IPv4, &error);
        EXPECT_TRUE(stranger_->Bind(*Net::Endpoint::Parse("127.0.0.1", 0)));
    }
    thread_ = std::thread([this] { Run(); });
}

SntpTestServer::~SntpTestServer() {
    stop_ = true;
    thread_.join();
}

void SntpTestServer::Run() {
    while (!stop_) {
        Net::ReceiveResult request = socket_->Receive(512, 20);
        // A receive that brings nothing goes back to the check of the stop flag, which lets the
        // destructor's join finish.
        if (!request.Ok())
            continue;
        {
            std::lock_guard lock(mutex_);
            lastRequest_ = request.bytes;
        }
        // Counted after the bytes are stored, so once WaitForRequests(n) returns true, LastRequest
        // holds the nth request or a later one. The reply may still be unsent at that moment.
        ++requests_;
        if (sender_ == Sender::StrangerThenServer)
            EXPECT_TRUE(stranger_->SendTo(request.from, strangerAnswer_));
        if (auto reply = answer_(request.bytes)) {
            Net::UdpSocket& from = sender_ == Sender::Stranger ? *stranger_ : *socket_;
            EXPECT_TRUE(from.SendTo(request.from, *reply));
        }
    }
}

std::vector<std::uint8_t> SntpTestServer::LastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

bool SntpTestServer::WaitForRequests(int count) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (requests_.load() < count) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::uint8_t> SntpTestServer::MakeAnswer(std::uint32_t seconds, std::uint32_t fraction, int mode,
                                                     int stratum, int leap) {
    std::vector<std::uint8_t> answer(48, 0);
    // Leap takes the top two bits, version the next three, mode the low three: the defaults give 0
    // | 24 | 4 = 0x1C.
    answer[0] = static_cast<std::uint8_t>((leap << 6) | (3 << 3) | mode);
    answer[1] = static_cast<std::uint8_t>(stratum);
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: seconds 0x01020304 fills bytes 40 to 43 with 01 02 03 04.
        answer[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        answer[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return answer;
}

}  // namespace TestSupport
