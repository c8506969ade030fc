#pragma once

#include <exception>

// A failure while a page prepares or starts a web page: its message and then its cause go to
// standard output, one line each ("null" for what is absent); the user sees nothing.
void reportPageFailure(std::exception_ptr failure);
