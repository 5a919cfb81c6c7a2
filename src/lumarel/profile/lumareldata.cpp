/*
 * Fills a profile record from the four chunks of a container, and turns its noise text into the
 * DNG SDK's noise model. The constructor hands each chunk to its own parser, and a failure only
 * clears m_valid, so the chunks after it are still read. The noise text stays text until
 * noiseProfile() is called, and is checked only then.
 */
#include <lumarel/profile/lumareldata.h>

#include <QDebug>
#include <QStringList>

LumarelData::LumarelData(QByteArray& json, QByteArray& lookTable, QByteArray& hueSatMap,
                         QByteArray& toneCurve)
    : m_valid(true)
{
    const auto invalidate = [this](const char* reason) {
        qWarning() << reason;
        m_valid = false;
    };

    // The one chunk parsed even when empty: an empty one yields no document, so a record without
    // JSON is invalid.
    if (!parseJson(json))
        invalidate("Could not parse JSON profile data");
    if (!lookTable.isEmpty() && !parseLookTable(lookTable))
        invalidate("Could not parse LookTable profile data");
    if (!hueSatMap.isEmpty() && !parseHueSatMap(hueSatMap))
        invalidate("Could not parse HueSatMap profile data");
    if (!toneCurve.isEmpty())
        parseToneCurve(toneCurve);
}

void LumarelData::setLookUpTableData(HSVData table, QVector3D dimensions, int encoding)
{
    m_lookTable = std::move(table);
    m_lookTableDimensions = dimensions;
    m_lookTableEncoding = encoding;
}

dng_noise_profile LumarelData::noiseProfile(int iso) const
{
    const auto text = m_noiseProfile.constFind(QString::number(iso));
    if (text == m_noiseProfile.constEnd()) {
        qWarning() << "Missing noise profile value";
        return {};
    }

    // Empty parts are kept: "2e-5 4e-7 3e-5 5e-7" gives two functions, but one doubled blank makes
    // five parts, and empty text makes one.
    const QStringList parts = text->split(' ');
    if (parts.size() % 2 != 0) {
        qWarning() << "Noise profile values aren't even:" << parts;
        return {};
    }

    dng_std_vector<dng_noise_function> functions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const double scale = parts[i].toDouble();
        const double offset = parts[i + 1].toDouble();
        const bool usable = scale > 0 && offset >= 0;
        if (!usable) {
            qWarning() << "Invalid noise function:" << scale << offset << "in" << parts;
            return {};
        }
        functions.emplace_back(scale, offset);
    }
    return dng_noise_profile(functions);
}
