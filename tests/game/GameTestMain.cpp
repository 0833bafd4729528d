// The game tests run many games in one process: every test starts from the state a fresh
// process finds, whatever ran before it and in whatever order.
#include <gtest/gtest.h>

#include "core/helpers/SingleInstance.h"
#include "platform/sys/Sys.h"

namespace {

class FreshProcessForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        helpers::resetToProcessStart();
        platform::Sys::setArgs({});
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessForEachTest);
    return RUN_ALL_TESTS();
}
