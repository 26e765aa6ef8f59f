#pragma once
#include <cstdint>

// The program-wide state the window, the pages and the banner share.
struct AppState {
    bool WindowShown = false;        // the main window is on screen: connection checks run only then
    std::int16_t CheckTicks = 0;     // minutes counted towards the next connection check
    std::int16_t HomePageLoads = 0;  // service home page loads since start or the last failed check
    bool Navigating = false;         // the program itself is navigating a banner viewer
    bool FormLoading = false;        // the main window is still being set up
};
