#pragma once

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Config.h"
#include "platform/app/Preloader.h"

class DefaultAssetLibrary;

// The application entry: describes the window and the application, creates the platform's
// application with its preloader and loop, registers the asset library and, once the
// preloader has finished, puts the root Main on the stage.
class ApplicationMain {
public:
    static inline platform::AppConfig config;
    // Set by create, cleared by init.
    static inline std::shared_ptr<platform::Preloader> preloader;

    // Builds the two records, stores the application record in config, calls create.
    static void main();
    // Creates the application and the preloader, runs the loop and ends the process with its code.
    static void create();
    // The preloader has finished.
    static void init();
    // Registers the DefaultAssetLibrary made by createApplication (or a new one) as "default".
    static void registerLibrary();
    // Main.main, then one "resize" (and, full-screen, one "fullScreen") on the stage.
    static void start();

    // The records as main builds them.
    static platform::WindowConfig windowConfig();
    static platform::AppConfig appConfig();
    // What create does before it runs the loop (tests run the loop step by step): makes the
    // asset library, starts decoding what the first frame and sounds need, opens the window.
    static void createApplication();
    static platform::Application* application() { return app_.get(); }
    // Back to before main: no application, no preloader, an empty config.
    static void forgetApplication();

private:
    static void prefetch(DefaultAssetLibrary& library);
    static void prefetchPictures(DefaultAssetLibrary& library, int stageHeight);

    static inline std::unique_ptr<platform::Application> app_;
    // Made before the window opens, registered when the preloader completes.
    static inline std::shared_ptr<DefaultAssetLibrary> library_;
    // The application refers to the preloader for as long as it runs, after init clears ours.
    static inline std::shared_ptr<platform::Preloader> preloaderInUse_;
};
