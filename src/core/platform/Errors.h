#pragma once

// The family of failures that end a command, each with its message text.

#include <QByteArray>
#include <QString>

#include <exception>

// A failure that ends a command. what() is the message text in UTF-8; the general error report
// shows it.
class EvalError : public std::exception {
public:
    explicit EvalError(const QString& message) : message_(message), utf8_(message.toUtf8()) {}
    const char* what() const noexcept override { return utf8_.constData(); }
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
    QByteArray utf8_;
};

class ConversionError final : public EvalError {
public:
    using EvalError::EvalError;
};

class FloatError final : public EvalError {
public:
    using EvalError::EvalError;
};

class FileError final : public EvalError {
public:
    using EvalError::EvalError;
    FileError(const QString& message, int systemError, const QString& folder = {})
        : EvalError(message), systemError_(systemError), folder_(folder) {}
    // The system's error number behind the failure, 0 when there is none.
    int SystemError() const noexcept { return systemError_; }
    // The folder that allowed no new file, where a file is written before it replaces the old one;
    // empty for any other failure.
    const QString& Folder() const noexcept { return folder_; }

private:
    int systemError_ = 0;
    QString folder_;
};

class RangeError final : public EvalError {
public:
    using EvalError::EvalError;
};

namespace FloatMessages {
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";
} // namespace FloatMessages

// The whole message of a failure: an EvalError's own text, which may hold any character, else
// what() read as UTF-8.
QString MessageOf(const std::exception& error);

// A text quoted in a message: whole up to 200 characters, else its first 200 followed by "...",
// so that a huge value cannot make a message box unreadable or slow. Control characters show as
// their pictures (U+2400 to U+2421), so that none is invisible or cuts the message.
QString MessageExcerpt(const QString& text);

// The text the general error report shows: the message, followed by a full stop when its last
// character sorts after the full stop.
QString ErrorReportText(const QString& message);
