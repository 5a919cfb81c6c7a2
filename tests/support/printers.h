/*
 * Turns Qt strings, vectors and whole profile records into text. GoogleTest calls the PrintTo()
 * overloads when it reports a value, while describe() writes a record as one string, so that two
 * records can be compared in a single expectation.
 */
#pragma once

#include <lumarel/profile/lumareldata.h>

#include <QDebug>

#include <ostream>
#include <string>

// So that a failed expectation shows values, not bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QVector3D is.
inline void PrintTo(const QVector3D& vector, std::ostream* out)
{
    *out << '(' << vector.x() << ", " << vector.y() << ", " << vector.z() << ')';
}

/// "1/2 -3/4"
inline std::string fractions(const LumarelData::Matrix& matrix)
{
    QStringList parts;
    // Fractions are not reduced, so 1/2 and 2/4 count as different, and a zero denominator can be
    // shown.
    for (const auto& [numerator, denominator] : matrix)
        parts << QString("%1/%2").arg(numerator).arg(denominator);
    return parts.join(' ').toStdString();
}

/// Every field of a record, to compare it with another.
inline std::string describe(const LumarelData& record)
{
    QString text;
    // The bars keep an empty matrix from blending into its neighbours. The temporary QDebug ends
    // with this statement, so the text is complete when it is read below. Of the tone curve only
    // its presence is written.
    QDebug(&text) << record.isValid() << fractions(record.colorMatrix1()).c_str() << '|'
                  << fractions(record.colorMatrix2()).c_str() << '|'
                  << fractions(record.forwardMatrix1()).c_str() << '|'
                  << fractions(record.forwardMatrix2()).c_str() << '|'
                  << record.calibrationIlluminant1() << record.calibrationIlluminant2()
                  << record.hasToneCurve() << record.hueSatMapDimensions()
                  << record.hueSatMapData1().cells() << record.hueSatMapData2().cells()
                  << record.lookUpTableDimensions() << record.lookUpTableData().cells()
                  << record.lookUpTableEncoding() << record.baselineExposure()
                  << record.noiseProfile();
    return text.toStdString();
}
