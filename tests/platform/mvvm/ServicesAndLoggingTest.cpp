/*
 * Checks how services are registered and looked up, and how named loggers filter and forward their
 * lines. A container finds a service by its registered type or by a name together with the type,
 * and refuses duplicates. The application context and the log settings are shared by the whole
 * process, so tests that touch them clear or reset them for whatever runs next. Log output is
 * observed through a LogCapture that is alive while the lines are written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Debug.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/ServiceContainer.h"

namespace Mvvm {
namespace {

struct IViewLocator {
    virtual ~IViewLocator() = default;
    virtual int Id() const = 0;
};
struct Locator : IViewLocator {
    int Id() const override { return 7; }
};
struct DataService {
    int saves = 0;
};
struct AudioService {};

TEST(ServiceContainerTest, KeepsRegistrationOrderAndResolvesByTypeAndName) {
    ServiceContainer container;
    auto locator = std::make_shared<Locator>();
    auto data = std::make_shared<DataService>();
    // The explicit type makes the interface the key. With the type deduced from the pointer, the
    // service would be filed under Locator instead.
    EXPECT_TRUE(container.Register<IViewLocator>(locator));
    EXPECT_TRUE(container.Register(data));
    EXPECT_TRUE(container.Register("music", std::make_shared<AudioService>()));

    std::vector<std::type_index> order;
    for (const auto& entry : container.Entries())
        order.push_back(entry.type);
    EXPECT_EQ(order, (std::vector<std::type_index>{typeid(IViewLocator), typeid(DataService),
                                                   typeid(AudioService)}));
    EXPECT_EQ(container.Entries()[2].name, "music");

    EXPECT_EQ(container.Resolve<IViewLocator>()->Id(), 7);
    // Comparing the shared pointers proves that the same object comes back, not an equal one.
    EXPECT_EQ(container.Resolve<DataService>(), data);
    EXPECT_EQ(container.Resolve<Locator>(), nullptr);       // registered under its interface only
    EXPECT_EQ(container.Resolve<AudioService>(), nullptr);  // registered by name only
    EXPECT_NE(container.Resolve<AudioService>("music"), nullptr);
    EXPECT_EQ(container.Resolve<DataService>("music"), nullptr);  // wrong type
    EXPECT_EQ(container.Resolve<AudioService>("nothing"), nullptr);
}

TEST(ServiceContainerTest, SecondRegistrationAndNullAreRefusedAndTheFirstStays) {
    ServiceContainer container;
    // Created before the refused registrations, so that it catches their warning.
    Base::LogCapture log;
    auto first = std::make_shared<DataService>();
    ASSERT_TRUE(container.Register(first));
    EXPECT_FALSE(container.Register(std::make_shared<DataService>()));
    EXPECT_FALSE(container.Register(std::shared_ptr<AudioService>()));
    ASSERT_TRUE(container.Register("x", std::make_shared<AudioService>()));
    // A name can be used once, whatever the type: "x" already belongs to an AudioService.
    EXPECT_FALSE(container.Register("x", std::make_shared<DataService>()));
    EXPECT_FALSE(container.Register("", std::make_shared<DataService>()));
    EXPECT_EQ(container.Resolve<DataService>(), first);
    // The first DataService and the service named "x" remain. None of the four refused calls left
    // an entry.
    EXPECT_EQ(container.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "already registered"));
    container.Clear();
    EXPECT_TRUE(container.Entries().empty());
}

TEST(ApplicationContextTest, IsOneProcessWideContextWithItsContainer) {
    ApplicationContext& context = ApplicationContext::GetApplicationContext();
    EXPECT_EQ(&context, &ApplicationContext::GetApplicationContext());
    // The context outlives each test, and a DataService left in it would make the registration
    // below fail. It is emptied again at the end for the same reason.
    context.GetContainer().Clear();
    auto data = std::make_shared<DataService>();
    ASSERT_TRUE(context.GetContainer().Register(data));
    EXPECT_EQ(ApplicationContext::GetApplicationContext().GetService<DataService>(), data);
    context.GetContainer().Clear();
}

class LoggerTest : public ::testing::Test {
protected:
    // Level and engine switch are process-wide, so both are set back after each test, even one
    // that ended early on a failed assertion.
    void TearDown() override {
        LogManager::SetLevel(LogLevel::Info);
        Engine::Debug::SetLogEnabled(true);
    }
};

TEST_F(LoggerTest, TypeLoggersAreNamedAfterTheTypeAndShared) {
    const Logger& log = LogManager::GetLogger<DataService>();
    EXPECT_EQ(log.Name(), "Mvvm::(anonymous namespace)::DataService");
    EXPECT_EQ(&log, &LogManager::GetLogger<DataService>());
    // Looking up the type's full name as a string gives the same object, so typed and named
    // loggers share one registry.
    EXPECT_EQ(&log, &LogManager::GetLogger(log.Name()));
    EXPECT_NE(&log, &LogManager::GetLogger("Other"));
}

TEST_F(LoggerTest, GlobalLevelFiltersLinesAndTheEngineSwitchDoesNot) {
    Engine::Debug::SetLogEnabled(false);  // the launcher turns the engine's own log off
    const Logger& log = LogManager::GetLogger("Startup");
    struct Case {
        LogLevel minimum;
        std::vector<std::string> written;
        bool debugEnabled;
        bool warnEnabled;
    };
    const Case cases[] = {
        {LogLevel::Debug, {"d", "i", "w", "e"}, true, true},
        {LogLevel::Info, {"i", "w", "e"}, false, true},
        {LogLevel::Warn, {"w", "e"}, false, true},
        {LogLevel::Error, {"e"}, false, false},
    };
    for (const Case& c : cases) {
        LogManager::SetLevel(c.minimum);
        // A new capture for each round keeps the lines of earlier levels out of the comparison.
        Base::LogCapture capture;
        log.Debug("d");
        log.Info("i");
        log.Warn("w");
        log.Error("e");
        std::vector<std::string> written;
        for (const auto& line : capture.Lines()) {
            // The logger's name arrives as the line's category, which lets lines from other
            // sources be ignored.
            if (line.category == "Startup")
                written.push_back(line.text);
        }
        // With Warn as the minimum, "d" and "i" are dropped and "w" and "e" remain. The level is
        // streamed to tell which case failed.
        EXPECT_EQ(written, c.written) << static_cast<int>(c.minimum);
        EXPECT_EQ(log.IsDebugEnabled(), c.debugEnabled);
        EXPECT_EQ(log.IsWarnEnabled(), c.warnEnabled);
        EXPECT_TRUE(log.IsErrorEnabled());
    }
}

TEST_F(LoggerTest, LevelsMapOntoTheProcessLog) {
    // At a higher minimum the "d" line would be filtered out and the list below would be one entry
    // short.
    LogManager::SetLevel(LogLevel::Debug);
    Base::LogCapture capture;
    const Logger& log = LogManager::GetLogger("Map");
    log.Debug("d");
    log.Info("i");
    log.Warn("w");
    log.Error("e");
    std::vector<Base::LogLevel> levels;
    for (const auto& line : capture.Lines())
        levels.push_back(line.level);
    // Debug has no level of its own in the process log here, so both Debug and Info lines arrive
    // as Info.
    EXPECT_EQ(levels, (std::vector<Base::LogLevel>{Base::LogLevel::Info, Base::LogLevel::Info,
                                                   Base::LogLevel::Warning, Base::LogLevel::Error}));
}

}  // namespace
}  // namespace Mvvm
