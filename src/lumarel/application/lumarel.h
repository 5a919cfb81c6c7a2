#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/platform/rmetadata.h>
#include <lumarel/profile/lumareldata.h>

#include <QString>

#include <opencv2/core/mat.hpp>

#include <atomic>

/// What a host holds for one photograph: its camera's profile, and the exposure and noise chosen
/// for its ISO.
///
/// Copies are cheap and independent. Different objects may be used on different threads, and const
/// members of one object from several; nothing else may use an object while it is being changed.
/// Failures are logged through Qt's message handler. Only a failed allocation throws.
///
/// No call into the library may be running, or begin, while it is unloaded or the process exits:
/// join the threads that use it before main() returns.
class LUMAREL_EXPORT Lumarel
{
public:
    /// Not valid until a load() succeeds.
    Lumarel() = default;

    /// Loads the camera's container, ":/profiles/<camera name>.gz", without a look. A camera that
    /// the database lacks, or whose name has a ".." segment, leaves the object not valid.
    explicit Lumarel(const RMetadata& metadata);

    /// Replaces the record by the container at `containerPath` with the look at `dcpPath` laid over
    /// it, and returns isValid(). Both may be resources or files. A look that is empty or cannot be
    /// read is logged and left out; without a readable container the record is not valid. The
    /// chosen exposure and noise text stay as they are. A container path under ":/profiles/" that
    /// has a ".." segment counts as missing, so it may be built from an unchecked camera name.
    ///
    /// The last 100 records are cached for the whole process, and found again by `dcpPath` alone: a
    /// look keeps the container it was first loaded with, even one that gave an invalid record, and
    /// neither file is read again while the record is cached. A failed load is cached too, and with
    /// it its path, however long the camera name in that is.
    ///
    /// Loads take turns under one lock, so a message handler must not call this, nor construct a
    /// Lumarel from metadata.
    bool load(const QString& dcpPath, QString containerPath);

    bool isValid() const { return profileData.isValid(); }

    /// The record. The reference lasts as long as this object, and shows each later load().
    const LumarelData& data() const { return profileData; }

    /// Sets the baseline exposure to the record's value for the nearest ISO, or to 0 if it has
    /// none, plus `offset` in EV. Of two ISOs equally near, the first in the order of their texts
    /// wins: 200 before 400, but 100 before 50.
    void loadBaseLineExposure(int iso, double offset);

    /// Sets the noise text to the record's for the nearest ISO, with ties as above. If that is more
    /// than a factor of four away, or there is none, the earlier text stays.
    void loadNoiseProfile(int iso);

    /// The exposure that apply() uses, in EV; 0 at first.
    double getBaseLineExposure() const { return baselineExposure; }
    void setBaseLineExposure(float ev);

    /// Pairs of scale and offset separated by blanks; empty at first.
    QString getNoiseProfile() const { return noiseProfile; }

    /// These change the record of this object alone, unchecked, until the next load().
    void setColorMatrix1(LumarelData::Matrix matrix);
    void setColorMatrix2(LumarelData::Matrix matrix);
    void setForwardMatrix1(LumarelData::Matrix matrix);
    void setForwardMatrix2(LumarelData::Matrix matrix);
    void setCalibrationIlluminant1(unsigned short code);
    void setCalibrationIlluminant2(unsigned short code);

    /// Applies the baseline exposure, the look table and the tone curve to `image` in place, on
    /// OpenCV's threads. The image is CV_16UC3 or CV_16UC4 with red first, encoded with a gamma of
    /// 2.2, and may be a region of a larger one. A fourth channel is not touched.
    ///
    /// Returns false, with the image untouched, if the record is not valid or the image is empty or
    /// of another kind. A CV_16UC1 image is left alone as well, but gives true.
    ///
    /// `cancel` may be null, or be raised from any thread. Each row is then either done or
    /// untouched, and the result is still true: the flag is what tells that rows may be missing.
    bool apply(cv::Mat& image, std::atomic<bool>* cancel) const;

private:
    LumarelData profileData;
    double baselineExposure = 0.0;
    QString noiseProfile;
};
