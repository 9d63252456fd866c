/*
 * Reads the three specification fields into numbers and writes stored values back as text, using
 * the session's decimal mark both ways. Read reports a bad field by throwing; ReadSpecInput
 * catches that, records the message and the field, and compares the values with each other only
 * once the three have been read. ReadSpecLimits runs the same checks and turns a recorded fault
 * back into an exception.
 */
#include "SpecLimitsInput.h"

#include "CapabilityData.h"
#include "Ucalculo.h"
#include "capture/Conversions.h"
#include "platform/CheckedFloat.h"
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "platform/SignificantDigits.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Fifteen digits bring back any decimal of up to fifteen digits as it was typed.
constexpr int kShownDigits = 15;

// The name stays untranslated here; it is translated when a message is built, in the language in
// force at that moment.
struct Field {
    SpecField field;
    const char* name;
};

// Throws the message that names the field; a text that reads with the other decimal mark gets
// its correction, the commonest slip when a file or a colleague uses the other convention.
[[noreturn]] void NotANumber(const char* name, const QString& text) {
    const QChar mark = DecimalSeparator();
    const QChar other = mark == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString message = QCoreApplication::translate("SpecLimitsInput", "%1 «%2» no es un número")
                          .arg(QCoreApplication::translate("SpecLimitsInput", name), text);
    QString corrected = text.trimmed();
    // A correction is tried only for a single foreign mark with no session mark beside it. With a
    // decimal point in force, "1,5" is tried as "1.5", while "1,234,5" and "1,234.5" get the plain
    // message.
    if (corrected.count(other) == 1 && !corrected.contains(mark)) {
        corrected.replace(other, mark);
        try {
            // The value is dropped: the call only tests whether the corrected text reads. If it
            // throws, message is still unchanged and the plain form is thrown below.
            StrToFloat(corrected);
            message += (mark == QLatin1Char(',')
                            ? QCoreApplication::translate("SpecLimitsInput",
                                                          "; use la coma decimal de esta sesión: ")
                            : QCoreApplication::translate(
                                  "SpecLimitsInput", "; use el punto decimal de esta sesión: ")) +
                       corrected;
            throw RangeError(message);
        } catch (const ConversionError&) {
        } catch (const FloatError&) {
        }
    }
    throw RangeError(message + QLatin1Char('.'));
}

// A blank field is a valid answer, not an error; whether a limit may be absent is decided later,
// in ReadSpecInput.
std::optional<double> Read(const QString& text, const char* name) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Returns the error instead of throwing it, so the two places that need it share one message.
    const auto tooLarge = [&] {
        return RangeError(
            QCoreApplication::translate("SpecLimitsInput",
                                        "%1 «%2» es demasiado grande: los límites y el objetivo "
                                        "van de -1E15 a 1E15.")
                .arg(QCoreApplication::translate("SpecLimitsInput", name), text.trimmed()));
    };
    double value = 0;
    try {
        value = Checked::Store(StrToFloat(text));
    } catch (const ConversionError&) {
        NotANumber(name, text);
    } catch (const FloatError&) {
        throw tooLarge();
    }
    // Written as a negated comparison so that a NaN, which fails every ordering test, is refused
    // too.
    if (!(std::fabs(value) <= kMaxSpecMagnitude))
        throw tooLarge();
    return value;
}

} // namespace

QString SpecLimitText(const std::optional<double>& limit) {
    return limit ? FormatGeneral(*limit, kShownDigits) : QString();
}

QString SpecStoredText(const std::optional<double>& value, const QString& stored) {
    if (!value)
        return QString();
    // QString reads numbers in the C locale, whatever the session's.
    bool read = false;
    QString text = stored.toDouble(&read) == *value && read
                       ? stored
                       : QString::fromLatin1(ShortestNumberText(*value));
    return text.replace(QLatin1Char('.'), DecimalSeparator());
}

SpecInput ReadSpecInput(const QString& lower, const QString& upper, const QString& target) {
    SpecInput input;
    const Field fields[] = {
        {SpecField::Lower, QT_TRANSLATE_NOOP("SpecLimitsInput", "El límite inferior")},
        {SpecField::Upper, QT_TRANSLATE_NOOP("SpecLimitsInput", "El límite superior")},
        {SpecField::Target, QT_TRANSLATE_NOOP("SpecLimitsInput", "El objetivo")}};
    // The three arrays run in parallel: position i must mean the same field in each.
    const QString* texts[] = {&lower, &upper, &target};
    std::optional<double>* values[] = {&input.spec.lower, &input.spec.upper, &input.spec.target};
    for (std::size_t i = 0; i < 3; ++i) {
        try {
            *values[i] = Read(*texts[i], fields[i].name);
        } catch (const EvalError& error) {
            // The first bad field ends the reading, so a single fault is reported and later fields
            // stay unread.
            input.fault = error.message();
            input.field = fields[i].field;
            return input;
        }
    }
    const SpecLimits& spec = input.spec;
    // The limits are checked before the target, which needs them in order. Equal values fail:
    // limits 5 and 5 are refused, and so is a target equal to a limit. With only a lower limit of
    // 2, a target of 3 passes.
    if (!spec.lower && !spec.upper) {
        input.fault = QCoreApplication::translate("SpecLimitsInput",
                                                  "Escriba al menos uno de los dos límites.");
    } else if (spec.lower && spec.upper && !(*spec.lower < *spec.upper)) {
        input.fault = QCoreApplication::translate(
            "SpecLimitsInput", "El límite inferior debe ser menor que el límite superior.");
    } else if (spec.target && ((spec.lower && !(*spec.lower < *spec.target)) ||
                               (spec.upper && !(*spec.target < *spec.upper)))) {
        input.fault = QCoreApplication::translate("SpecLimitsInput",
                                                  "El objetivo debe estar entre los límites.");
        // The two faults about the limits leave field at its default, Lower; only this one has to
        // move it.
        input.field = SpecField::Target;
    }
    return input;
}

SpecLimits ReadSpecLimits(const QString& lower, const QString& upper, const QString& target) {
    const SpecInput input = ReadSpecInput(lower, upper, target);
    // An empty fault is the sole sign of success; when it is set, spec may hold values that were
    // read but do not fit together.
    if (!input.fault.isEmpty())
        throw RangeError(input.fault);
    return input.spec;
}
