/*
 * Maps the codes of light sources to names and colour temperatures through one table. The
 * constructor reduces a code to a listed light source, and the later queries search the table
 * again by number. Comparisons go by temperature alone, so different light sources may be neither
 * less nor greater than each other. A light source without a temperature counts as 0 in them and
 * puts a warning in the log.
 */
#include <lumarel/profile/calibrationilluminant.h>

#include <QDebug>

namespace {

using LightSource = CalibrationIlluminant::LightSource;

// One row of the table: a light source with its display name and its temperature, or noTemperature
// if it has none.
struct Illuminant {
    LightSource lightSource;
    const char* name;
    double kelvin;
};

// Serves both as the mark in the table and as the result of toTemperature() when there is nothing
// to report, so callers can test for 0.
constexpr double noTemperature = 0.0;

// clang-format off
constexpr Illuminant illuminants[] = {
    {LightSource::Unknown,              "Unknown",                noTemperature},
    {LightSource::Daylight,             "Daylight",               5500},
    {LightSource::Fluorescent,          "Fluorescent",            4150},
    {LightSource::Tungsten,             "Tungsten",               2850},
    {LightSource::Flash,                "Flash",                  5500},
    {LightSource::FineWeather,          "Fine Weather",           5500},
    {LightSource::CloudyWeather,        "Cloudy Weather",         6500},
    {LightSource::Shade,                "Shade",                  7500},
    {LightSource::DaylightFluorescent,  "Daylight Fluorescent",   6400},
    {LightSource::DayWhiteFluorescent,  "Day White Fluorescent",  5050},
    {LightSource::CoolWhiteFluorescent, "Cool White Fluorescent", 4150},
    {LightSource::WhiteFluorescent,     "White Fluorescent",      3525},
    {LightSource::WarmWhiteFluorescent, "Warm White Fluorescent", 2925},
    {LightSource::StandardLightA,       "Standard Light A",       2850},
    {LightSource::StandardLightB,       "Standard Light B",       5500},
    {LightSource::StandardLightC,       "Standard Light C",       6500},
    {LightSource::D55,                  "D55",                    5500},
    {LightSource::D65,                  "D65",                    6500},
    {LightSource::D75,                  "D75",                    7500},
    {LightSource::D50,                  "D50",                    5000},
    {LightSource::IsoStudioTungsten,    "ISO Studio Tungsten",    3200},
    {LightSource::Sunset,               "Sunset",                 noTemperature},
    {LightSource::Underwater,           "Underwater",             noTemperature},
    {LightSource::FluorescentHigh,      "Fluorescent High",       noTemperature},
    {LightSource::HtMercury,            "HT Mercury",             noTemperature},
    {LightSource::AsShot,               "As Shot",                noTemperature},
    {LightSource::Auto,                 "Auto",                   noTemperature},
    {LightSource::Custom,               "Custom",                 noTemperature},
    {LightSource::Auto1,                "Auto 1",                 noTemperature},
    {LightSource::Auto2,                "Auto 2",                 noTemperature},
    {LightSource::Auto3,                "Auto 3",                 noTemperature},
    {LightSource::Auto4,                "Auto 4",                 noTemperature},
    {LightSource::Custom1,              "Custom 1",               noTemperature},
    {LightSource::Custom2,              "Custom 2",               noTemperature},
    {LightSource::Custom3,              "Custom 3",               noTemperature},
    {LightSource::Custom4,              "Custom 4",               noTemperature},
    {LightSource::Custom5,              "Custom 5",               noTemperature},
    {LightSource::Custom6,              "Custom 6",               noTemperature},
    {LightSource::PcSet1,               "PC Set 1",               noTemperature},
    {LightSource::PcSet2,               "PC Set 2",               noTemperature},
    {LightSource::PcSet3,               "PC Set 3",               noTemperature},
    {LightSource::PcSet4,               "PC Set 4",               noTemperature},
    {LightSource::PcSet5,               "PC Set 5",               noTemperature},
    {LightSource::Measured,             "Measured",               noTemperature},
    {LightSource::BlackAndWhite,        "BW",                     noTemperature},
    {LightSource::Kelvin,               "Kelvin",                 noTemperature},
    {LightSource::Other,                "Other",                  noTemperature},
    {LightSource::NoLightSource,        "None",                   noTemperature},
};
// clang-format on

const Illuminant* find(unsigned int code)
{
    // The enumerator is turned into a number, not the code into an enumerator, so any code can be
    // looked up, listed or not. The first matching row wins.
    for (const Illuminant& illuminant : illuminants) {
        if (static_cast<unsigned int>(illuminant.lightSource) == code)
            return &illuminant;
    }
    return nullptr;
}

} // namespace

// An unlisted code is stored as Other, so its original number cannot be recovered from the object.
CalibrationIlluminant::CalibrationIlluminant(unsigned int code) : m_lightSource(toLightSource(code))
{
}

LightSource CalibrationIlluminant::toLightSource(unsigned int code)
{
    const Illuminant* illuminant = find(code);
    return illuminant ? illuminant->lightSource : LightSource::Other;
}

QString CalibrationIlluminant::toString() const
{
    const Illuminant* illuminant = find(toInt());
    // The "Invalid" text needs a stored value without a row. This constructor cannot leave one,
    // because its substitute Other has a row itself.
    return illuminant ? QString(illuminant->name) : QString("Invalid (%1)").arg(toInt());
}

double CalibrationIlluminant::toTemperature() const
{
    const Illuminant* illuminant = find(toInt());
    // Having a row is not enough: D65 returns 6500 here, while Sunset is listed without a
    // temperature and goes on to the warning. The exact comparison works because the mark is
    // copied from the table and never computed.
    if (illuminant && illuminant->kelvin != noTemperature)
        return illuminant->kelvin;

    // The comparison operators come through here too, so sorting a list with such light sources
    // can log this warning many times.
    qWarning() << "Unhandled calibration illuminant, cannot get temperature:" << toString() << "("
               << toInt() << ")";
    return noTemperature;
}

// Orders by temperature and not by code: Tungsten with 2850 comes before D65 with 6500, and
// Sunset, counted as 0, before both. Daylight and Flash both have 5500, so neither is less than
// the other, and an ordered set using this operator would keep only one of them.
bool CalibrationIlluminant::operator<(const CalibrationIlluminant& other) const
{
    // A statement of its own, so that this illuminant's warning is the first in the log.
    const double kelvin = toTemperature();
    return kelvin < other.toTemperature();
}

// This is not the opposite of operator<: for two light sources of 5500 both operators return
// false.
bool CalibrationIlluminant::operator>(const CalibrationIlluminant& other) const
{
    // Read first for the same reason as in operator<: C++ does not fix which side of a comparison
    // is evaluated first.
    const double kelvin = toTemperature();
    return kelvin > other.toTemperature();
}
