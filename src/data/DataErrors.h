#pragma once

#include <stdexcept>

// Failures of the reading chains. Loaders decide per file whether one is a trace or fatal.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data ended before a value, a record or the zlib stream was complete.
class EndOfDataError : public DataError {
public:
    using DataError::DataError;
};

// The bytes could not be read or decoded (I/O failure, corrupt deflate data, bad UTF-8).
class DataReadError : public DataError {
public:
    using DataError::DataError;
};
