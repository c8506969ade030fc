#pragma once

// What a process must settle before its first Qt WebEngine view: as root, and only then, Chromium
// runs without its sandbox (with it, Chromium ends the whole process); the shared OpenGL
// contexts WebEngine asks for. Call before the application object is created.
void prepareWebEngineProcess();
