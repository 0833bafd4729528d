// Work done away from the main thread and handed back: the worker thread, and sounds that the
// asset registry delivers once decoded.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Preloader.h"
#include "platform/assets/Assets.h"
#include "platform/sound/Sound.h"
#include "platform/sys/WorkerThread.h"
#include "platform/testing/Fakes.h"

namespace {

using platform::AudioBuffer;
using platform::Sound;

TEST(WorkerThread, RunsJobsInOrderAwayFromTheCallerAndHandsResultsBack) {
    platform::WorkerThread worker(1);
    std::vector<std::shared_future<std::thread::id>> ran;
    std::vector<int> order;  // only the worker writes it; read after the last future
    for (int i = 0; i < 5; ++i) {
        ran.push_back(platform::runInBackground(worker, [&order, i] {
            order.push_back(i);
            return std::this_thread::get_id();
        }));
    }
    auto failing = platform::runInBackground(worker, []() -> int { throw std::runtime_error("broken file"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    for (auto& r : ran) EXPECT_NE(r.get(), std::this_thread::get_id());
    EXPECT_EQ(ran.front().get(), ran.back().get());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A job that holds the worker until the gate opens (at most a while, so that a worker which
// wrongly waits for it fails the test instead of hanging it); begun is kept once it runs.
std::shared_future<int> holdingJob(platform::WorkerThread& worker, std::promise<void>& begun,
                                   std::shared_future<void> gate) {
    return platform::runInBackground(worker, [&begun, gate] {
        begun.set_value();
        gate.wait_for(std::chrono::seconds(20));
        return 1;
    });
}

TEST(WorkerThread, DestroyingItDropsQueuedJobsAndDoesNotWaitForTheRunningOne) {
    std::promise<void> gate;
    std::promise<void> begun;
    auto hasBegun = begun.get_future();
    std::shared_future<int> running;
    std::shared_future<int> queued;
    const auto before = std::chrono::steady_clock::now();
    {
        platform::WorkerThread worker(1);
        running = holdingJob(worker, begun, gate.get_future().share());
        queued = platform::runInBackground(worker, [] { return 2; });
        hasBegun.wait();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10)) << "it waited for the running job";
    EXPECT_THROW(queued.get(), std::future_error) << "a job not yet begun ran";
    EXPECT_EQ(running.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The running job ends on its own; its result is still handed over to whoever holds it.
    gate.set_value();
    EXPECT_EQ(running.get(), 1);
}

TEST(WorkerThread, AJobPostedFirstGoesBeforeEveryJobThatHasNotBegun) {
    platform::WorkerThread worker(1);
    std::promise<void> gate;
    std::promise<void> begun;
    auto hasBegun = begun.get_future();
    auto running = holdingJob(worker, begun, gate.get_future().share());
    hasBegun.wait();
    std::vector<std::string> order;  // only the worker writes it; read after the last future
    auto note = [&order](std::string what) { return [&order, what] { order.push_back(what); }; };
    auto a = platform::runInBackground(worker, note("ahead 1"));
    auto b = platform::runInBackground(worker, note("ahead 2"));
    auto c = platform::runInBackground(worker, note("needed 1"), true);
    auto d = platform::runInBackground(worker, note("needed 2"), true);
    gate.set_value();
    b.get();
    EXPECT_EQ(order, (std::vector<std::string>{"needed 1", "needed 2", "ahead 1", "ahead 2"}));
}

TEST(WorkerThread, AJobPostedFirstRunsWhileEveryOtherThreadHoldsALongJob) {
    ASSERT_GE(platform::WorkerThread::defaultThreads(), 2u);
    platform::WorkerThread worker;
    // As many long jobs as there are threads, held until the end of the test: a job posted
    // first must still run meanwhile, so it never waits for a long decode to end.
    std::promise<void> gate;
    const auto open = gate.get_future().share();
    std::vector<std::shared_future<bool>> held;
    for (unsigned i = 0; i < platform::WorkerThread::defaultThreads(); ++i) {
        held.push_back(platform::runInBackground(
            worker, [open] { return open.wait_for(std::chrono::seconds(20)) == std::future_status::ready; }));
    }
    auto needed = platform::runInBackground(
        worker, [] { return 7; }, true);
    EXPECT_EQ(needed.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "the job posted first waited for the long ones";
    gate.set_value();
    for (auto& job : held) EXPECT_TRUE(job.get());
}

TEST(WorkerThread, StopSaysWhetherAJobWasLeftRunningAndLaterJobsAreDropped) {
    platform::WorkerThread idle;
    EXPECT_TRUE(idle.stop());
    auto late = platform::runInBackground(idle, [] { return 3; });
    EXPECT_THROW(late.get(), std::future_error);

    std::promise<void> gate;
    std::promise<void> begun;
    auto hasBegun = begun.get_future();
    platform::WorkerThread worker;
    auto running = holdingJob(worker, begun, gate.get_future().share());
    hasBegun.wait();
    EXPECT_FALSE(worker.stop());
    gate.set_value();
    EXPECT_EQ(running.get(), 1);
}

// Sounds by id; each decode is a promise the test keeps or breaks.
class LateLibrary : public platform::testing::EmptyLibrary {
public:
    bool exists(const std::string& id, const platform::AssetKind&) override { return id != "missing.ogg"; }
    PendingAudio loadAudioBuffer(const std::string& id) override {
        if (asked[id]++ > 0) decodes[id] = {};  // asked again: a new decode
        return decodes[id].get_future().share();
    }

    std::shared_ptr<AudioBuffer> arrive(const std::string& id) {
        auto buffer = std::make_shared<AudioBuffer>();
        decodes.at(id).set_value(buffer);
        return buffer;
    }
    std::map<std::string, std::promise<std::shared_ptr<AudioBuffer>>> decodes;
    std::map<std::string, int> asked;
};

class LoadSoundTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Assets::registerLibrary("default", library); }
    // Asks for the id; the sounds handed over land in got, in order.
    void load(const std::string& id) {
        platform::Assets::loadSound(id, [this](std::shared_ptr<Sound> sound) { got.push_back(std::move(sound)); });
    }

    platform::testing::TestRuntime rt;
    std::shared_ptr<LateLibrary> library = std::make_shared<LateLibrary>();
    std::vector<std::shared_ptr<Sound>> got;
};

TEST_F(LoadSoundTest, ASoundIsHandedOverOnlyWhenDecodedAndThenCached) {
    load("a.ogg");
    EXPECT_TRUE(platform::Assets::hasPendingLoads());
    EXPECT_EQ(platform::Assets::deliverLoads(), 0);
    EXPECT_TRUE(got.empty());
    auto buffer = library->arrive("a.ogg");
    EXPECT_TRUE(got.empty()) << "handed over off the loop";
    EXPECT_EQ(platform::Assets::deliverLoads(), 1);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->buffer(), buffer);
    EXPECT_FALSE(platform::Assets::hasPendingLoads());
    // Cached: asked again, the same sound at once, without a second decode.
    load("a.ogg");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(platform::Assets::getSound("a.ogg"), got[0]);
    EXPECT_EQ(library->asked["a.ogg"], 1);
}

TEST_F(LoadSoundTest, SoundsArriveInTheOrderTheirDecodesEndNotTheOrderAskedFor) {
    load("a.ogg");
    load("b.ogg");
    auto b = library->arrive("b.ogg");
    rt.advance(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->buffer(), b);
    library->arrive("a.ogg");
    rt.advance(0);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(LoadSoundTest, ADecodedSoundAlreadyThereIsHandedOverAtOnce) {
    auto buffer = std::make_shared<AudioBuffer>();
    library->decodes["a.ogg"].set_value(buffer);
    load("a.ogg");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->buffer(), buffer);
    EXPECT_FALSE(platform::Assets::hasPendingLoads());
}

// A decode that gives nothing, or never runs, ends as a missing sound does: null, one info
// line, nothing cached.
struct FailedDecode {
    const char* name;
    void (*fail)(std::promise<std::shared_ptr<AudioBuffer>>&);
};
void PrintTo(const FailedDecode& c, std::ostream* out) { *out << c.name; }

class LoadSoundFailure : public LoadSoundTest, public ::testing::WithParamInterface<FailedDecode> {};

TEST_P(LoadSoundFailure, GivesNullWithTheUsualInfoLine) {
    platform::testing::LogCapture log;
    load("a.ogg");
    GetParam().fail(library->decodes.at("a.ogg"));
    EXPECT_EQ(platform::Assets::deliverLoads(), 1);
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Sound>>{nullptr}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[Assets] INFO: Could not load the SOUND asset \"a.ogg\""}));
    load("a.ogg");
    EXPECT_EQ(library->asked["a.ogg"], 2) << "a failure must not be cached";
}

INSTANTIATE_TEST_SUITE_P(
    Decodes, LoadSoundFailure,
    ::testing::Values(FailedDecode{"NoBuffer",
                                   [](std::promise<std::shared_ptr<AudioBuffer>>& p) { p.set_value(nullptr); }},
                      FailedDecode{"DecoderThrew",
                                   [](std::promise<std::shared_ptr<AudioBuffer>>& p) {
                                       p.set_exception(std::make_exception_ptr(std::runtime_error("bad")));
                                   }},
                      FailedDecode{"NeverRan",
                                   [](std::promise<std::shared_ptr<AudioBuffer>>& p) {
                                       std::promise<std::shared_ptr<AudioBuffer>> dropped = std::move(p);
                                   }}),
    [](const ::testing::TestParamInfo<FailedDecode>& paramInfo) { return paramInfo.param.name; });

TEST_F(LoadSoundTest, AnUnknownIdIsAnsweredAtOnceAsGetSoundAnswersIt) {
    platform::testing::LogCapture log;
    load("missing.ogg");
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Sound>>{nullptr}));
    EXPECT_FALSE(platform::Assets::hasPendingLoads());
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Assets] INFO: There is no SOUND asset with an ID of \"missing.ogg\""}));
}

TEST_F(LoadSoundTest, TheLoopWakesSoonWhileSoundsAreDecodedAndHandsThemOver) {
    platform::AppConfig config;
    config.windows = {platform::WindowConfig{}};
    platform::Application app(config);
    app.step(0);  // the first frame
    load("a.ogg");
    app.step(500);
    EXPECT_LE(rt.video.waits.back(), 16);
    library->arrive("a.ogg");
    app.step(500);
    EXPECT_EQ(got.size(), 1u);
    app.step(500);
    EXPECT_EQ(rt.video.waits.back(), 500) << "nothing pending: the loop sleeps";
}

}  // namespace
