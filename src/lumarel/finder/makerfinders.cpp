/*
 * Fills the tables from which DcpFinder takes the name of a look. Each constructor lists the tags
 * to ask for and stores, under the same index, a map from tag value to look. Keys must be in lower
 * case, because DcpFinder lowers a value before it looks it up. The looks become part of a
 * resource path, so their spelling decides which profile is found.
 */
#include <lumarel/finder/makerfinders_p.h>

namespace {

// clang-format off
QMap<QString, QString> canonLooks()
{
    return {
        {"129", "Standard"},
        {"130", "Portrait"},
        {"131", "Landscape"},
        {"132", "Neutral"},
        {"133", "Faithful"},
        {"134", "Monochrome"},
        {"135", "Standard"},
    };
}

// The lookup takes the whole value in lower case, so "VIVID" finds "vivid", but a longer text that
// merely contains the word finds nothing.
QMap<QString, QString> nikonLooks()
{
    return {
        {"portrait", "Portrait"},
        {"standard", "Standard"},
        {"landscape", "Landscape"},
        {"neutral", "Neutral"},
        {"faithful", "Faithful"},
        {"monochrome", "Monochrome"},
        {"flat", "Flat"},
        {"vivid", "Vivid"},
        {"auto", "Standard"},
    };
}

// Words and numbers share one table, which serves both Sony tags: "vv2" and "16" alike give "VV2".
// The word "standard" gives "Standard" but "0" gives "ST"; if the profile for one is missing,
// DcpFinder tries the other.
QMap<QString, QString> sonyLooks()
{
    return {
        {"standard", "Standard"},
        {"vivid", "Vivid"},
        {"neutral", "Neutral"},
        {"portrait", "Portrait"},
        {"landscape", "Landscape"},
        {"bw", "Monochrome"},
        {"clear", "Clear"},
        {"deep", "Deep"},
        {"light", "Light"},
        {"sunset", "Standard"},
        {"nightview", "Standard"},
        {"autumnleaves", "Standard"},
        {"sepia", "Monochrome"},
        {"fl", "FL"},
        {"vv2", "VV2"},
        {"in", "IN"},
        {"sh", "SH"},
        {"pt", "PT"},
        {"nt", "NT"},
        {"st", "ST"},
        {"vv", "VV"},
        {"0", "ST"},
        {"1", "VV"},
        {"2", "NT"},
        {"3", "PT"},
        {"5", "BW"},
        {"15", "FL"},
        {"16", "VV2"},
        {"17", "IN"},
        {"18", "SH"},
        {"255", "Off"},
    };
}

QMap<QString, QString> olympusLooks()
{
    return {
        {"1", "Vivid"},
        {"2", "Natural"},
        {"3", "Muted"},
        {"4", "Portrait"},
        {"5", "i-Enhance"},
        {"6", "e-Portrait"},
        {"7", "Color Creator"},
        {"9", "Color Profile 1"},
        {"10", "Color Profile 2"},
        {"11", "Color Profile 3"},
        {"12", "Monochrome Profile 1"},
        {"13", "Monochrome Profile 2"},
        {"14", "Monochrome Profile 3"},
        {"256", "Monotone"},
        {"512", "Sepia"},
    };
}

// Numbers without an entry, such as "7", name no look, so DcpFinder goes on to the XMP tag.
QMap<QString, QString> panasonicLooks()
{
    return {
        {"0", "Auto"},
        {"1", "Standard"},
        {"2", "Vivid"},
        {"3", "Natural"},
        {"4", "Monochrome"},
        {"5", "Scenery"},
        {"6", "Portrait"},
        {"8", "Cinelike D"},
        {"9", "Cinelike V"},
        {"11", "L Monochrome"},
        {"12", "Like709"},
        {"15", "L Monochrome D"},
        {"17", "V-Log"},
        {"18", "Cinelike D2"},
    };
}
// clang-format on

} // namespace

CanonDcpFinder::CanonDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    tagNames = {"MakerNotes:PictureStyle", "MakerNotes:CameraPictureStyle"};
    // The two tables are separate copies, so the codes added to the first stay out of the second,
    // where "1" names no look.
    looksByTag = {{0, canonLooks()}, {1, canonLooks()}};
    // Only the first tag has these two codes.
    looksByTag[0].insert({{"1", "Standard"}, {"2", "Portrait"}});
}

NikonDcpFinder::NikonDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    // If the first tag is present with a name that the table lacks, the second is not asked.
    tagNames = {"MakerNotes:PictureControlName", "MakerNotes:PictureControlBase"};
    looksByTag = {{0, nikonLooks()}, {1, nikonLooks()}};
}

SonyDcpFinder::SonyDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    tagNames = {"MakerNotes:CreativeStyle", "MakerNotes:ColorMode"};
    looksByTag = {{0, sonyLooks()}, {1, sonyLooks()}};
}

OlympusDcpFinder::OlympusDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    tagNames = {"MakerNotes:PictureMode"};
    looksByTag = {{0, olympusLooks()}};
}

PanasonicDcpFinder::PanasonicDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    tagNames = {"MakerNotes:PhotoStyle"};
    looksByTag = {{0, panasonicLooks()}};
}

// Shares its table with OlympusDcpFinder, so a change to olympusLooks() reaches both classes.
OMDcpFinder::OMDcpFinder(const RMetadata& metadata) : DcpFinder(metadata)
{
    tagNames = {"MakerNotes:PictureMode"};
    looksByTag = {{0, olympusLooks()}};
}
