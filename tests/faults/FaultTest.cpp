// The real program against broken files, no sound device and no display. Each case copies the
// built game into a scratch folder, damages it, starts it on SDL's dummy video driver and checks
// that it still runs two seconds later, says what it lost (and only that), and ends cleanly
// when asked to.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Process.h"

namespace {

using namespace std::chrono_literals;
using proof::EnvChanges;
using proof::GameFolder;

// Whole lines of standard output, as regular expressions.
const std::string kNoManifest = R"(\[DefaultAssetLibrary\] WARNING: Could not load asset manifest \(bytes was null\))";
const std::string kManifestFailure = R"(\[DefaultAssetLibrary\] WARNING: Could not load asset manifest \(.+\))";
const std::string kNoFont = R"(\[Font\] INFO: Could not load the font "Arial Black" from "fonts/ARIBLK\.TTF")";
const std::string kEverything = "*";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The ids of every picture or sound the game reported it could not have.
std::set<std::string> lostAssets(const std::string& output) {
    static const std::regex lost(
        R"re(\[Assets\] INFO: (?:Could not load the \w+ asset|There is no \w+ asset with an ID of) "([^"]+)")re");
    std::set<std::string> ids;
    for (const auto& line : lines(output)) {
        std::smatch match;
        if (std::regex_search(line, match, lost)) ids.insert(match[1]);
    }
    return ids;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a damage leaves the game allowed (and bound) to lose.
struct Loss {
    std::vector<std::string> ids;  // exact ids, or "_menus/MainMenu.png"-style endings, or kEverything
    bool mustReport = true;        // false: a decoder may still make something of what is left
};

struct FaultCase {
    std::string name;
    std::function<Loss(const GameFolder&)> damage;
    EnvChanges env;                     // on top of SDL's dummy video and audio drivers
    std::vector<std::string> expected;  // lines (regular expressions) that must be on standard output
};

// Test names and failure messages show the case by its name.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

void removeEverySet(const GameFolder& game, const std::string& picture) {
    for (const auto& file : GameFolder::everySet(picture)) game.remove(file);
}

// Points the records of a picture (every set) somewhere else.
void repath(const GameFolder& game, const std::string& picture, const std::string& to) {
    auto records = game.manifest();
    for (auto& record : records) {
        for (const auto& id : GameFolder::everySet(picture)) {
            if (record["id"] == id) record["path"] = to;
        }
    }
    game.setManifest(records);
}

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"NoManifest",
         [](const GameFolder& game) {
             game.remove("manifest");
             return Loss{{kEverything}};
         },
         {},
         {kNoManifest}},
        {"ManifestWithASyntaxError",
         [](const GameFolder& game) {
             std::string text = game.manifest().dump(1);
             game.write("manifest", text.substr(0, text.size() - 3));  // the list never closes
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        {"BadRecordAfterGoodOnes",
         [](const GameFolder& game) {
             auto records = game.manifest();
             std::size_t bad = records.size() / 2;
             Loss loss;
             for (std::size_t i = bad; i < records.size(); ++i) loss.ids.push_back(records[i]["id"]);
             records.insert(records.begin() + static_cast<long>(bad),
                            nlohmann::json{{"id", "broken"}, {"path", "broken.png"}, {"type", 5}});
             game.setManifest(records);
             return loss;
         },
         {},
         {kManifestFailure}},
        {"PathEscapingTheFolder",
         [](const GameFolder& game) {
             // The file is really there, one folder up: only the path check keeps it out.
             game.write("../stolen.png", proof::readWholeFile(game.file("high_menus/MainMenu.png")));
             repath(game, "menus/MainMenu.png", "../stolen.png");
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"AbsolutePathOutsideTheFolder",
         [](const GameFolder& game) {
             game.write("../stolen.png", proof::readWholeFile(game.file("high_menus/MainMenu.png")));
             repath(game, "menus/MainMenu.png", game.outside() + "/stolen.png");
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"MissingPicture",
         [](const GameFolder& game) {
             removeEverySet(game, "menus/MainMenu.png");
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"CorruptPicture",
         [](const GameFolder& game) {
             for (const auto& file : GameFolder::everySet("rooms/MainHall.png")) game.corrupt(file, true);
             return Loss{{"_rooms/MainHall.png"}};
         },
         {},
         {}},
        {"TruncatedPicture",
         [](const GameFolder& game) {
             for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) game.truncate(file);
             return Loss{{"_menus/MainMenu.png"}, false};
         },
         {},
         {}},
        {"MissingMusic",
         [](const GameFolder& game) {
             game.remove("music/Prowl.ogg");  // the song that starts with the main menu
             return Loss{{"music/Prowl.ogg"}};
         },
         {},
         {}},
        {"CorruptEffect",
         [](const GameFolder& game) {
             game.corrupt("effects/ButtonPressed.ogg", true);
             return Loss{{"effects/ButtonPressed.ogg"}};
         },
         {},
         {}},
        {"TruncatedMusic",
         [](const GameFolder& game) {
             game.truncate("music/Prowl.ogg");
             return Loss{{"music/Prowl.ogg"}, false};
         },
         {},
         {}},
        {"MissingFont",
         [](const GameFolder& game) {
             game.remove("fonts/ARIBLK.TTF");
             return Loss{};
         },
         {},
         {kNoFont}},
        {"CorruptFont",
         [](const GameFolder& game) {
             game.corrupt("fonts/ARIBLK.TTF", false);
             return Loss{};
         },
         {},
         {kNoFont}},
        {"NoAudioDevice",
         [](const GameFolder&) { return Loss{}; },
         {{"SDL_AUDIODRIVER", "no-such-driver"}},
         {R"(\[SdlAudio\] INFO: No audio device.*)"}},
    };
    return cases;
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, keepsRunningAndLosesOnlyTheDamagedAssets) {
    const FaultCase& fault = GetParam();
    GameFolder game;
    Loss loss = fault.damage(game);

    EnvChanges env{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [name, value] : fault.env) env[name] = value;
    auto process = game.start(env);

    auto early = process->waitFor(2000ms);
    ASSERT_FALSE(early) << "the game ended by itself: " << early->describe() << "\n"
                        << process->output() << process->errors();
    auto end = process->terminate();
    EXPECT_FALSE(end.signalled) << end.describe();  // SIGTERM asks SDL to quit: a clean end
    EXPECT_EQ(end.code, 0) << end.describe();

    const std::string output = process->output();
    const std::string errors = process->errors();
    EXPECT_EQ(errors.find("runtime error:"), std::string::npos) << errors;  // UBSan
    EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos) << errors;

    for (const auto& pattern : fault.expected) {
        std::regex line(pattern);
        bool found = false;
        for (const auto& l : lines(output)) found = found || std::regex_match(l, line);
        EXPECT_TRUE(found) << "no line " << pattern << " in:\n" << output;
    }

    std::set<std::string> lost = lostAssets(output);
    bool everything = !loss.ids.empty() && loss.ids.front() == kEverything;
    if (everything) {
        EXPECT_GT(lost.size(), 20u) << "every picture and sound should be missing";
        return;
    }
    for (const auto& id : lost) {
        bool allowed = false;
        for (const auto& damaged : loss.ids) allowed = allowed || id == damaged || endsWith(id, damaged);
        EXPECT_TRUE(allowed) << "lost an asset that was not damaged: " << id;
    }
    // Only one art resolution is loaded, so one of the damaged ids is enough.
    if (loss.mustReport && !loss.ids.empty()) {
        EXPECT_FALSE(lost.empty()) << "the damage was not reported:\n" << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, FaultTest, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& paramInfo) { return paramInfo.param.name; });

TEST(NoDisplay, endsWithAClearMessageAndStatus255) {
    GameFolder game;
    auto process = game.start({{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                               {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
    auto end = process->waitFor(20000ms);
    ASSERT_TRUE(end) << "still running without a display";
    EXPECT_FALSE(end->signalled) << end->describe();
    EXPECT_EQ(end->code, 255);
    std::string errors = process->errors();
    EXPECT_NE(errors.find("Error"), std::string::npos) << errors;
    EXPECT_NE(errors.find("display"), std::string::npos) << errors;
}

}  // namespace
