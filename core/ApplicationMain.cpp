#include "core/ApplicationMain.h"

#include "core/DefaultAssetLibrary.h"
#include "core/Main.h"
#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/managers/ArtManager.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/sys/Sys.h"

platform::WindowConfig ApplicationMain::windowConfig() {
    platform::WindowConfig window;
    window.allowHighDPI = false;
    window.antialiasing = 0;
    window.background = 0xFFBE8D;
    window.borderless = false;
    window.depthBuffer = false;
    window.display = 0;
    window.fullscreen = true;
    window.hardware = true;
    window.height = 1080;
    window.hidden = std::nullopt;
    window.maximized = std::nullopt;
    window.minimized = std::nullopt;
    window.parameters = "{}";
    window.resizable = true;
    window.stencilBuffer = true;
    window.title = "Mewsterra";
    window.vsync = false;
    window.width = 1920;
    window.x = std::nullopt;
    window.y = std::nullopt;
    return window;
}

platform::AppConfig ApplicationMain::appConfig() {
    platform::AppConfig app;
    app.build = std::string("2");
    app.company = "Quorvel Games";
    app.file = "Mewsterra";
    app.fps = 60;
    app.name = "Mewsterra";
    app.orientation = "landscape";
    app.packageName = "com.Quorvel.Mewsterra";
    app.version = "1.2.0";
    app.windows = {windowConfig()};
    return app;
}

void ApplicationMain::main() {
    config = appConfig();
    create();
}

void ApplicationMain::createApplication() {
    // The window takes longest to come up: the library reads its manifest first, and the
    // work decodes what the first frame and the first sounds need meanwhile.
    library_ = std::make_shared<DefaultAssetLibrary>();
    prefetch(*library_);
    app_ = std::make_unique<platform::Application>(config);
    preloader = std::make_shared<platform::Preloader>();
    preloaderInUse_ = preloader;
    // The library must be registered before init runs: completion listeners run in order.
    preloader->onComplete.add(&ApplicationMain::registerLibrary);
    app_->setPreloader(preloader.get());
    preloader->onComplete.add(&ApplicationMain::init);
    preloader->start(config);
}

void ApplicationMain::forgetApplication() {
    preloader.reset();
    app_.reset();
    preloaderInUse_.reset();
    library_.reset();
    config = {};
}

void ApplicationMain::create() {
    createApplication();
    int code = app_->exec();
    platform::Sys::exit(code);
}

void ApplicationMain::init() {
    preloader.reset();
    start();
    // The set-up has taken what it needed; a picture decoded for a window size that did not
    // come to be would otherwise be held for good.
    if (auto library = std::dynamic_pointer_cast<DefaultAssetLibrary>(platform::Assets::getLibrary("default")))
        library->dropPrefetchedPictures();
}

void ApplicationMain::registerLibrary() {
    // Moving out leaves library_ empty.
    auto library = library_ ? std::move(library_) : std::make_shared<DefaultAssetLibrary>();
    platform::Assets::registerLibrary("default", std::move(library));
}

void ApplicationMain::prefetch(DefaultAssetLibrary& library) {
    using globals::SoundGlobals;
    auto& runtime = platform::Runtime::current();
    const platform::WindowConfig window = config.windows.empty() ? platform::WindowConfig{} : config.windows.front();
    bool pictures = false;
    if (platform::VideoBackend* video = runtime.video()) {
        if (auto size = video->plannedSize(window)) {
            prefetchPictures(library, size->second);
            pictures = true;
        }
    }
    // In the order they are needed: the song of the main menu and the effects of the first
    // clicks, then the screens one click away (while the window comes up), then the cats'
    // voices and the victory song.
    library.prefetchAudio(SoundGlobals::musicFilePathList[SoundGlobals::ProwlSong]);
    for (const std::string& id : SoundGlobals::soundEffectsPathList) library.prefetchAudio(id);
    if (pictures) runtime.pictures().advance({});
    for (const std::string& id : SoundGlobals::catSoundFilePathList) library.prefetchAudio(id);
    library.prefetchAudio(SoundGlobals::musicFilePathList[SoundGlobals::VictorySong]);
}

void ApplicationMain::prefetchPictures(DefaultAssetLibrary& library, int stageHeight) {
    using managers::ArtManager;
    auto& pictures = platform::Runtime::current().pictures();
    const int set = ArtManager::sizeDefForHeight(stageHeight);
    pictures.setBudget(ArtManager::pictureBudget(set));
    auto images = [&library](const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<platform::Image>> found;
        for (const auto& id : ids) {
            if (auto image = library.prefetchImage(id)) found.push_back(std::move(image));
        }
        return found;
    };
    // What the first frame shows, before anything else: the main menu and its buttons. The
    // first frame waits for them in the loop, with the window open.
    const ArtManager::Screen first{false, globals::MiscGlobals::mainMenu};
    pictures.need(images(ArtManager::screenPictureIds(first, set)));
    // Then the screens one click away, asked for by the caller while the window comes up; the
    // rest of the set follows after the first frame. Nothing else of the manifest is read.
    pictures.setNext(images(ArtManager::nextPictureIds(first, set)));
}

void ApplicationMain::start() {
    Main::main();
    auto& stage = platform::Runtime::current().stage();
    platform::Event resize(platform::Event::RESIZE, false, false);
    stage.dispatchEvent(resize);
    if (app_ && app_->isFullScreen()) {
        platform::FullScreenEvent fullScreen(platform::FullScreenEvent::FULL_SCREEN, false, false, true, true);
        stage.dispatchEvent(fullScreen);
    }
}
