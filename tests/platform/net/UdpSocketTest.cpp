/*
 * Exercises UDP sockets, name resolution and endpoints against the real network stack, using
 * loopback addresses so no outside host is needed. Sockets come from one helper that binds them to
 * a free port, and tests read the chosen port back through LocalEndpoint before sending.
 * Asynchronous results travel from the callback to the test through a promise. The test waits on
 * its future for at most five seconds, so a callback that never comes fails the test instead of
 * hanging it.
 */
#include "platform/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/net/Resolver.h"

namespace {

using namespace std::chrono_literals;

// Port 0 lets the system pick a free port, so tests running side by side do not collide. EXPECT
// does not stop the calling test, so a failed Open returns null and callers must assert the
// pointer before using it.
std::unique_ptr<Net::UdpSocket> BoundLoopback() {
    std::string error;
    auto socket = Net::UdpSocket::Open(Net::AddressFamily::IPv4, &error);
    EXPECT_TRUE(socket) << error;
    if (!socket)
        return nullptr;
    EXPECT_TRUE(socket->Bind(*Net::Endpoint::Parse("127.0.0.1", 0)));
    return socket;
}

std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> list) {
    return list;
}

TEST(UdpSocketTest, AsyncReceiveGetsTheDatagramAndItsSender) {
    auto server = BoundLoopback();
    auto client = BoundLoopback();
    ASSERT_TRUE(server && client);
    std::promise<Net::ReceiveResult> received;
    // The limit of 4 is below the 6 bytes sent, so the result must hold 1, 2, 3, 4 and still count
    // as Ok.
    ASSERT_TRUE(server->BeginReceive(4, [&](Net::ReceiveResult r) { received.set_value(std::move(r)); }));
    ASSERT_TRUE(client->SendTo(*server->LocalEndpoint(), Bytes({1, 2, 3, 4, 5, 6})));
    auto future = received.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    Net::ReceiveResult r = future.get();
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.bytes, Bytes({1, 2, 3, 4}));  // cut to the size asked for
    EXPECT_EQ(r.from, *client->LocalEndpoint());
}

TEST(UdpSocketTest, EmptyDatagramIsReceivedAsNoBytes) {
    auto server = BoundLoopback();
    auto client = BoundLoopback();
    ASSERT_TRUE(server && client);
    ASSERT_TRUE(client->SendTo(*server->LocalEndpoint(), {}));
    // Zero bytes is a valid datagram and must stay distinct from a timeout or a closed socket,
    // hence the check of Ok before the length.
    Net::ReceiveResult r = server->Receive(48, 5000);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.bytes.empty());
}

TEST(UdpSocketTest, CloseEndsAWaitingReceiveAndLaterCallsFail) {
    auto socket = BoundLoopback();
    ASSERT_TRUE(socket);
    std::promise<Net::ReceiveResult> received;
    ASSERT_TRUE(socket->BeginReceive(48, [&](Net::ReceiveResult r) { received.set_value(std::move(r)); }));
    // Gives the receive time to start waiting, so that Close has a wait to interrupt.
    std::this_thread::sleep_for(20ms);
    socket->Close();
    // Taking the future after the callback may have run is fine, because the promise keeps the
    // value in its shared state.
    auto future = received.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(future.get().status, Net::ReceiveStatus::Closed);
    EXPECT_FALSE(socket->IsOpen());
    EXPECT_FALSE(socket->SendTo(*Net::Endpoint::Parse("127.0.0.1", 9), Bytes({1})));
    EXPECT_FALSE(socket->BeginReceive(48, nullptr));
    socket->Close();  // twice is harmless
}

TEST(UdpSocketTest, ReceiveCallbackMayDestroyItsOwnSocket) {
    std::shared_ptr<Net::UdpSocket> server = BoundLoopback();
    auto client = BoundLoopback();
    ASSERT_TRUE(server && client);
    Net::Endpoint at = *server->LocalEndpoint();
    std::promise<void> done;
    // The extra shared_ptr layer lets every copy of the lambda refer to one owner. Clearing it
    // inside the callback therefore also clears what the local holder sees, and after
    // server.reset() no other owner is left in the test.
    auto holder = std::make_shared<std::shared_ptr<Net::UdpSocket>>(server);
    ASSERT_TRUE(server->BeginReceive(48, [holder, &done](Net::ReceiveResult) {
        holder->reset();  // the last owner goes inside the callback
        done.set_value();
    }));
    server.reset();
    ASSERT_TRUE(client->SendTo(at, Bytes({7})));
    ASSERT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
}

TEST(UdpSocketTest, BlockingReceiveTimesOut) {
    auto socket = BoundLoopback();
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->Receive(48, 10).status, Net::ReceiveStatus::TimedOut);
}

TEST(ResolverTest, ResolvesNumericAndLocalNamesAndReportsFailure) {
    Net::ResolveResult numeric = Net::Resolver::Resolve("127.0.0.1", 123);
    ASSERT_TRUE(numeric.Ok()) << numeric.error;
    EXPECT_EQ(numeric.addresses.front().ToString(), "127.0.0.1:123");

    Net::ResolveResult local = Net::Resolver::Resolve("localhost", 5);
    ASSERT_TRUE(local.Ok()) << local.error;
    // Just the port is compared, since localhost may resolve to an IPv4 or an IPv6 address first.
    EXPECT_EQ(local.addresses.front().Port(), 5);

    Net::ResolveResult empty = Net::Resolver::Resolve("", 123);
    EXPECT_FALSE(empty.Ok());
    EXPECT_FALSE(empty.error.empty());
}

TEST(ResolverTest, AsyncResolutionCallsBackOnAnotherThread) {
    std::promise<std::pair<Net::ResolveResult, std::thread::id>> resolved;
    Net::Resolver::ResolveAsync("127.0.0.1", 7, [&](Net::ResolveResult r) {
        // The id is read inside the callback, so it names the thread that ran it.
        resolved.set_value({std::move(r), std::this_thread::get_id()});
    });
    auto future = resolved.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    auto [result, thread] = future.get();
    EXPECT_TRUE(result.Ok());
    EXPECT_NE(thread, std::this_thread::get_id());
}

// Equality covers both address and port, and Parse takes numeric addresses without looking up
// names. IPv6 prints in brackets so the colon before the port stays distinguishable.
TEST(EndpointTest, ParsesComparesAndPrints) {
    auto v4 = Net::Endpoint::Parse("10.0.0.1", 123);
    auto v6 = Net::Endpoint::Parse("::1", 123);
    ASSERT_TRUE(v4 && v6);
    EXPECT_EQ(v4->ToString(), "10.0.0.1:123");
    EXPECT_EQ(v6->ToString(), "[::1]:123");
    EXPECT_EQ(v6->Family(), Net::AddressFamily::IPv6);
    EXPECT_EQ(*v4, *Net::Endpoint::Parse("10.0.0.1", 123));
    EXPECT_FALSE(*v4 == *Net::Endpoint::Parse("10.0.0.1", 124));
    EXPECT_FALSE(*v4 == *Net::Endpoint::Parse("10.0.0.2", 123));
    EXPECT_FALSE(Net::Endpoint::Parse("pool.ntp.org", 123));
}

}  // namespace
