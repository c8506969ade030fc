#pragma once

// Makes the fatal data error show its message box before the program ends: application-modal,
// no title, the information icon, one OK button, parented to the active window when there is one.
void installFatalDataErrorBox();

// The box alone, for the handler and its test.
void showFatalDataErrorBox();
