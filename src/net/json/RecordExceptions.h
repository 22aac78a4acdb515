#pragma once

#include <stdexcept>

namespace record {

/// The root of the errors of record JSON.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown as itself when a required field is not set.
class SerializationException : public Exception {
public:
    using Exception::Exception;
};

/// The text is not a JSON object or array.
class StreamCorruptedException : public SerializationException {
public:
    using SerializationException::SerializationException;
};

/// A value is of a kind that its field does not accept.
class UnexpectedTypeException : public SerializationException {
public:
    using SerializationException::SerializationException;
};

}  // namespace record
