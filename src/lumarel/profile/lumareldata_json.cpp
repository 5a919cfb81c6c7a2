// The JSON chunk of a profile container.

#include <lumarel/profile/lumareldata.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

/// Parsed, split or logged, JSON can take fifty times its size. Real chunks, with a noise text for
/// every ISO, have a few kilobytes.
constexpr qsizetype maxChunkBytes = 4 << 20;

constexpr int matrixSize = 9;
constexpr int decimalPlaces = 4;
constexpr int denominator = 10000;

/// Whether `text` is an integer, of however many digits, whose magnitude is above `limit`.
bool isIntegerBeyond(const QString& text, int limit)
{
    bool fits = false;
    if (const qlonglong value = text.toLongLong(&fits); fits)
        return value < -limit || value > limit;

    const QString digits = text.mid(text.startsWith('-') || text.startsWith('+') ? 1 : 0);
    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit);
}

/// A matrix value in ten-thousandths, truncated; 0 if it is no number, nothing if it is too large.
/// It is read as digits because 0.7366 is not exact in floating point, and could truncate to 7365.
std::optional<int> toNumerator(const QString& value)
{
    const qsizetype point = value.indexOf('.');
    if (point < 0) {
        if (isIntegerBeyond(value, std::numeric_limits<int>::max() / denominator))
            return std::nullopt;
        return value.toInt() * denominator;
    }

    const QString whole = point == 0 ? QString("0") : value.left(point);
    if (isIntegerBeyond(whole, 9))
        return std::nullopt;
    const QString fraction = value.mid(point).remove('.').leftJustified(decimalPlaces, '0', true);
    return (whole + fraction).toInt();
}

} // namespace

bool LumarelData::parseJson(QByteArray& chunk)
{
    if (chunk.size() > maxChunkBytes) {
        qWarning() << "Camera profile JSON data is larger than" << maxChunkBytes << "bytes";
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(chunk);
    if (document.isEmpty()) {
        qWarning() << "Could not parse camera profile JSON data";
        return false;
    }
    const QJsonObject json = document.object();

    const auto readCalibration = [&json](char number, Matrix& color, int& illuminant,
                                         Matrix& forward) {
        const QString colorKey = QString("ColorMatrix") + number;
        const QString illuminantKey = QString("CalibrationIlluminant") + number;
        const QString forwardKey = QString("ForwardMatrix") + number;
        if (!json.contains(colorKey))
            return;

        color = stringToSRationalArray(json[colorKey].toString());
        if (json.contains(illuminantKey)) {
            illuminant = json[illuminantKey].toInt();
        } else {
            qCritical().noquote() << "Profile contains" << colorKey << "but no corresponding"
                                  << illuminantKey;
        }
        if (json.contains(forwardKey))
            forward = stringToSRationalArray(json[forwardKey].toString());
    };
    readCalibration('1', m_colorMatrix1, m_illuminant1, m_forwardMatrix1);
    readCalibration('2', m_colorMatrix2, m_illuminant2, m_forwardMatrix2);

    const QJsonObject exposures = json["BaselineExposure"].toObject();
    for (auto entry = exposures.begin(); entry != exposures.end(); ++entry)
        m_baselineExposure.insert(entry.key(), entry.value().toDouble());

    const QJsonObject noise = json["NoiseProfile"].toObject();
    for (auto entry = noise.begin(); entry != noise.end(); ++entry)
        m_noiseProfile.insert(entry.key(), entry.value().toString());

    return true;
}

LumarelData::Matrix LumarelData::stringToSRationalArray(const QString& text)
{
    const QStringList parts = text.split(' ');
    if (parts.size() != matrixSize) {
        qWarning() << "String to rational expected 9 values but got" << parts.size() << parts << "|"
                   << text;
        return {};
    }

    Matrix matrix;
    for (const QString& part : parts) {
        if (const std::optional<int> numerator = toNumerator(part.trimmed()))
            matrix.append({*numerator, denominator});
        else
            qCritical() << "Invalid rational value:" << part;
    }
    return matrix;
}
