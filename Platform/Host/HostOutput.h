#pragma once

#include <string>

class FHostLog;

// What the host leaves behind when it exits: a PNG of each visible window
// ("window_<i>.png", i in the order of the visible-window list) and the widget trees of the
// visible windows as JSON. False when something could not be written.
bool WriteWindowScreenshots(const std::string& Directory, FHostLog& Log);
bool WriteWidgetDump(const std::string& File, FHostLog& Log);
