#pragma once

// The script that reads a page's title: what a pane checks every page by, and what the
// availability check shows a view can run.
inline constexpr char16_t TITLE_SCRIPT[] = u"(function () { return document.title })()";
// What the availability check prints when a view can run here.
inline constexpr char WEB_CHECK_PASSED[] = "ok";

// What a process must settle before its first Qt WebEngine view: as root, and only then, Chromium
// runs without its sandbox (with it, Chromium ends the whole process); the shared OpenGL
// contexts WebEngine asks for. Call before the application object is created.
void prepareWebEngineProcess();
