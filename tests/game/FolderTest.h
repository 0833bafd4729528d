#pragma once

// A fixture base for tests that read real files: a folder of their own under the temp folder,
// named after the process and the test, with the working directory and the program placed in it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sys/Sys.h"

namespace gametest {

class FolderTest : public ::testing::Test {
protected:
    // Makes the folder afresh, enters its `work` part and puts the program in its `program` part
    // (an empty part is the folder itself).
    void makeFolder(const std::string& prefix, const std::filesystem::path& work,
                    const std::filesystem::path& program) {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        base_ = fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        const fs::path workDir = work.empty() ? base_ : base_ / work;
        const fs::path programDir = program.empty() ? base_ : base_ / program;
        fs::create_directories(workDir);
        fs::create_directories(programDir);
        fs::current_path(workDir);
        platform::Sys::setProgramPath((programDir / "Mewsterra").string());
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(base_);
    }

    std::filesystem::path previous_;
    std::filesystem::path base_;
};

}  // namespace gametest
