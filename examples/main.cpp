// A small host: from a photograph's metadata to its developed pixels.

#include "chart.h"

#include <lumarel/application/lumarel.h>
#include <lumarel/finder/dcpfinderfactory.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr char usage[] = R"(usage: lumarel_example
       lumarel_example <image> <camera> <look> [<output>]

Without arguments, writes chart.png: a colour chart before and under each look.

With them, develops an image file into a 16-bit PNG, developed.png unless named:
    lumarel_example photo.jpg "Nikon D850" Vivid
)";

/// A real host reads all this from the raw file.
struct Photograph : RMetadata {
    QString camera;
    QVariantMap tags;
    int iso = 100;

    // The wanted look travels as a tag, because the finder is given nothing but the maker and the
    // metadata.
    Photograph(const QString& camera, const QString& look)
        : camera(camera), tags{{"XMP:Lumarel", look}}
    {
    }

    QString cameraName() const override { return camera; }
    bool hasTag(const QString& name) const override { return tags.contains(name); }
    // An absent tag gives an invalid QVariant.
    QVariant tagValue(const QString& name) const override { return tags.value(name); }
};

// main() catches the exception, prints its message and returns 1.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// The finder turns the metadata into the path of a look, load() lays that over the camera's
// container, and apply() then changes a 16-bit copy in place.
QImage develop(const QImage& original, const Photograph& photograph)
{
    // Any text that contains the maker's name will do. Not every maker has a finder.
    QString maker = photograph.camera;
    const std::shared_ptr<DcpFinder> finder = DcpFinderfactory::get(maker, photograph);
    // Without a finder the path stays empty, and load() goes on with the container alone.
    const QString look = finder ? finder->getDcpProfilePath() : QString();

    Lumarel profile;
    // A missing look does not make this false, only a record that is not valid, hence a message
    // about the camera.
    if (!profile.load(look, ":/profiles/" + photograph.camera + ".gz"))
        fail("The database has no camera \"" + photograph.camera + '"');
    std::printf("Look: %s\n", look.isEmpty() ? "none for this camera" : qPrintable(look));

    // Has to come after load(), because it reads the record, and before apply(), which uses the
    // exposure.
    profile.loadBaseLineExposure(photograph.iso, 0.0);
    profile.loadNoiseProfile(photograph.iso); // for a host's denoiser, through getNoiseProfile()

    // Both formats hold four 16-bit channels with red first, as apply() expects.
    QImage image = original.convertToFormat(original.hasAlphaChannel() ? QImage::Format_RGBA64
                                                                       : QImage::Format_RGBX64);
    // The matrix borrows the memory of the image, so apply() writes straight into it. The chart
    // already has the right format, and its conversion may share the original's pixels; the
    // non-const bits() detaches them, so the original stays as it was. Rows can be padded, hence
    // the explicit stride.
    cv::Mat pixels(image.height(), image.width(), CV_16UC4, image.bits(),
                   std::size_t(image.bytesPerLine()));
    if (!profile.apply(pixels, nullptr))
        fail("The image could not be developed");
    return image;
}

QImage chartUnderEachLook()
{
    const QString camera = "Nikon D850";
    const QImage chart = colourChart();
    QList<Panel> panels = {{"Before", chart}};
    for (const QString look : {"Standard", "Vivid", "Monochrome"})
        panels.append({camera + ", " + look, develop(chart, Photograph(camera, look))});
    return contactSheet(panels);
}

QImage read(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        fail("Cannot read \"" + path + "\": " + reader.errorString());
    return image;
}

void write(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file, and commit() puts it in place. If encoding fails, an
    // earlier file of that name survives.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        fail("Cannot write \"" + path + "\": " + file.errorString());
    std::printf("Wrote %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
try {
    // Lumarel logs each step, and why one failed. QT_LOGGING_RULES=default=true shows that again.
    QLoggingCategory::setFilterRules("default=false");
    // Must be set before the application object is constructed, which is when Qt chooses its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts without a display
    const QGuiApplication application(argc, argv);

    // Taken from Qt rather than argv, so that the options Qt handles itself are already gone.
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        write(chartUnderEachLook(), "chart.png");
    } else if (arguments.contains("--help")) {
        std::fputs(usage, stdout);
    } else if (arguments.size() == 3 || arguments.size() == 4) {
        write(develop(read(arguments[0]), Photograph(arguments[1], arguments[2])),
              arguments.value(3, "developed.png"));
    } else {
        std::fputs(usage, stderr);
        // Wrong usage gives 2, to tell it from a failure, which gives 1.
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
