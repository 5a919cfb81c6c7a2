#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/platform/dngsdk.h>
#include <lumarel/profile/hsvdata.h>
#include <lumarel/profile/rationalvalue.h>
#include <lumarel/profile/tonecurve.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector3D>

#include <utility>

/// Everything that is known of one camera's profile. Of all this only the look table and the tone
/// curve are ever applied to pixels by the library; the rest is for the host to read.
///
/// The record validates nothing, and each presence test looks at its own field alone: a valid
/// record may lack any field, and an invalid one may hold some.
///
/// Copies are cheap and independent, and may be used on different threads. One record must not be
/// changed while another thread uses it.
class LUMAREL_EXPORT LumarelData
{
public:
    /// The elements row by row. A three-colour camera has nine, but a file may give any number.
    using Matrix = QList<impl::RationalValue<int>>;

    /// An invalid record that holds nothing but the built-in tone curve.
    LumarelData() = default;

    /// The record of a profile container, from its four chunks; all but `json` may be empty. A
    /// chunk that does not parse is logged and makes the record invalid, and the rest still count.
    LumarelData(QByteArray& json, QByteArray& lookTable, QByteArray& hueSatMap,
                QByteArray& toneCurve);

    /// True if the record comes from a container whose chunks all parsed. No setter changes this.
    bool isValid() const { return m_valid; }

    /// From XYZ to the camera's colours, under the illuminant of the same number.
    Matrix colorMatrix1() const { return m_colorMatrix1; }
    Matrix colorMatrix2() const { return m_colorMatrix2; }
    bool hasColorMatrix1() const { return !m_colorMatrix1.isEmpty(); }
    bool hasColorMatrix2() const { return !m_colorMatrix2.isEmpty(); }
    void setColorMatrix1(Matrix matrix) { m_colorMatrix1 = std::move(matrix); }
    void setColorMatrix2(Matrix matrix) { m_colorMatrix2 = std::move(matrix); }

    /// From the camera's white-balanced colours to XYZ under D50.
    Matrix forwardMatrix1() const { return m_forwardMatrix1; }
    Matrix forwardMatrix2() const { return m_forwardMatrix2; }
    bool hasForwardMatrix1() const { return !m_forwardMatrix1.isEmpty(); }
    bool hasForwardMatrix2() const { return !m_forwardMatrix2.isEmpty(); }
    void setForwardMatrix1(Matrix matrix) { m_forwardMatrix1 = std::move(matrix); }
    void setForwardMatrix2(Matrix matrix) { m_forwardMatrix2 = std::move(matrix); }

    /// EXIF light-source codes, which CalibrationIlluminant can name; 0 or less for none.
    int calibrationIlluminant1() const { return m_illuminant1; }
    int calibrationIlluminant2() const { return m_illuminant2; }
    bool hasCalibrationIlluminant1() const { return m_illuminant1 > 0; }
    bool hasCalibrationIlluminant2() const { return m_illuminant2 > 0; }
    void setCalibrationIlluminant1(unsigned short code) { m_illuminant1 = code; }
    void setCalibrationIlluminant2(unsigned short code) { m_illuminant2 = code; }

    /// The built-in curve, whatever curve data the profile had.
    ToneCurve toneCurve() const { return m_toneCurve; }
    bool hasToneCurve() const { return !m_toneCurve.isEmpty(); }
    void setToneCurve(const ToneCurve& curve) { m_toneCurve = curve; }

    /// The hue (x), saturation (y) and value (z) divisions of both maps; present unless all are 0.
    /// Setting a map does not set them.
    QVector3D hueSatMapDimensions() const { return m_hueSatMapDimensions; }
    bool hasHueSatMapDimensions() const { return m_hueSatMapDimensions != QVector3D(); }
    void setHueSatMapDimensions(QVector3D dimensions) { m_hueSatMapDimensions = dimensions; }

    /// The camera's colour corrections, under the illuminant of the same number.
    HSVData hueSatMapData1() const { return m_hueSatMap1; }
    HSVData hueSatMapData2() const { return m_hueSatMap2; }
    bool hasHueSatMapData1() const { return !m_hueSatMap1.isNull(); }
    bool hasHueSatMapData2() const { return !m_hueSatMap2.isNull(); }
    void setHueSatMapData1(HSVData map) { m_hueSatMap1 = std::move(map); }
    void setHueSatMapData2(HSVData map) { m_hueSatMap2 = std::move(map); }

    /// The look table, with its divisions as for the maps. The encoding (0 linear, 1 sRGB) is
    /// handed out as it was read; the library itself does not act on it.
    HSVData lookUpTableData() const { return m_lookTable; }
    QVector3D lookUpTableDimensions() const { return m_lookTableDimensions; }
    int lookUpTableEncoding() const { return m_lookTableEncoding; }
    bool hasLookUpTableData() const { return !m_lookTable.isNull(); }
    bool hasLookUpTableDimensions() const { return m_lookTableDimensions != QVector3D(); }
    void setLookUpTableData(HSVData table, QVector3D dimensions, int encoding);

    /// From the ISO, as decimal text, to the baseline exposure in EV.
    QMap<QString, double> baselineExposure() const { return m_baselineExposure; }
    bool hasBaselineExposure() const { return !m_baselineExposure.isEmpty(); }

    /// From the ISO, as decimal text, to pairs of scale and offset separated by blanks.
    QMap<QString, QString> noiseProfile() const { return m_noiseProfile; }
    bool hasNoiseProfile() const { return !m_noiseProfile.isEmpty(); }

    /// The noise model for exactly this ISO, one function for each pair. If its text is missing or
    /// unusable, a warning is logged and the model has no function.
    dng_noise_profile noiseProfile(int iso) const;

private:
    LUMAREL_NO_EXPORT bool parseJson(QByteArray& chunk);
    LUMAREL_NO_EXPORT bool parseLookTable(QByteArray& chunk);
    LUMAREL_NO_EXPORT bool parseHueSatMap(QByteArray& chunk);
    LUMAREL_NO_EXPORT bool parseToneCurve(QByteArray& chunk);
    LUMAREL_NO_EXPORT static Matrix stringToSRationalArray(const QString& text);

    bool m_valid = false;
    Matrix m_colorMatrix1;
    Matrix m_colorMatrix2;
    int m_illuminant1 = 0;
    int m_illuminant2 = 0;
    ToneCurve m_toneCurve;
    QVector3D m_hueSatMapDimensions;
    HSVData m_hueSatMap1;
    HSVData m_hueSatMap2;
    Matrix m_forwardMatrix1;
    Matrix m_forwardMatrix2;
    QVector3D m_lookTableDimensions;
    HSVData m_lookTable;
    int m_lookTableEncoding = 0;
    QMap<QString, double> m_baselineExposure;
    QMap<QString, QString> m_noiseProfile;
};
