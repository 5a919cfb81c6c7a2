#pragma once

#include <lumarel/lumarel_export.h>

#include <QString>

/// A light-source code, as LumarelData::calibrationIlluminant1() gives one, with its name and its
/// colour temperature.
class LUMAREL_EXPORT CalibrationIlluminant
{
public:
    /// Up to IsoStudioTungsten the light sources of EXIF, then further codes that cameras use.
    enum class LightSource : int {
        Unknown = 0,
        Daylight = 1,
        Fluorescent = 2,
        Tungsten = 3,
        Flash = 4,
        FineWeather = 9,
        CloudyWeather = 10,
        Shade = 11,
        DaylightFluorescent = 12,
        DayWhiteFluorescent = 13,
        CoolWhiteFluorescent = 14,
        WhiteFluorescent = 15,
        WarmWhiteFluorescent = 16,
        StandardLightA = 17,
        StandardLightB = 18,
        StandardLightC = 19,
        D55 = 20,
        D65 = 21,
        D75 = 22,
        D50 = 23,
        IsoStudioTungsten = 24,
        Sunset = 64,
        Underwater = 65,
        FluorescentHigh = 66,
        HtMercury = 67,
        AsShot = 81,
        Auto = 82,
        Custom = 83,
        Auto1 = 85,
        Auto2 = 86,
        Auto3 = 87,
        Auto4 = 88,
        Custom1 = 90,
        Custom2 = 91,
        Custom3 = 92,
        Custom4 = 93,
        Custom5 = 94,
        Custom6 = 95,
        PcSet1 = 96,
        PcSet2 = 97,
        PcSet3 = 98,
        PcSet4 = 99,
        PcSet5 = 100,
        Measured = 110,
        BlackAndWhite = 120,
        Kelvin = 254,
        Other = 255,
        NoLightSource = 65535, // not "None", which X11's headers define as a macro
    };

    /// LightSource::Unknown.
    CalibrationIlluminant() = default;

    /// Holds toLightSource() of the code.
    explicit CalibrationIlluminant(unsigned int code);

    /// The light source with this code, or LightSource::Other if there is none.
    static LightSource toLightSource(unsigned int code);

    LightSource lightSource() const { return m_lightSource; }
    unsigned int toInt() const { return static_cast<unsigned int>(m_lightSource); }

    /// The name to show, in English.
    QString toString() const;

    /// The colour temperature in kelvin. Only Daylight to IsoStudioTungsten have one; any other
    /// light source logs a warning and gives 0.
    double toTemperature() const;

    /// Equality goes by code.
    bool operator==(const CalibrationIlluminant& other) const { return toInt() == other.toInt(); }
    bool operator!=(const CalibrationIlluminant& other) const { return toInt() != other.toInt(); }
    bool operator==(const LightSource& other) const { return m_lightSource == other; }
    bool operator!=(const LightSource& other) const { return m_lightSource != other; }

    /// Order goes by toTemperature(), so Daylight and Flash are unequal and yet neither is less.
    bool operator<(const CalibrationIlluminant& other) const;
    bool operator>(const CalibrationIlluminant& other) const;

private:
    LightSource m_lightSource = LightSource::Unknown;
};
