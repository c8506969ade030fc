#include "PageFailure.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

void line(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

std::string causeOf(const std::exception &e)
{
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception &cause) {
        return cause.what();
    } catch (...) {
        return "unknown";
    }
    return "null";
}

} // namespace

void reportPageFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        line(e.what());
        line(causeOf(e));
    } catch (...) {
        line("null");
        line("null");
    }
    std::fflush(stdout);
}
