// Writes the first inputs of each fuzzer into a subfolder of the given folder.

#include <support/builders.h>
#include <support/temporaryfile.h>

#include <cmath>

int main(int argc, char** argv)
{
    if (argc != 2)
        qFatal("usage: lumarel_seeds <folder>");
    // Counts across all fuzzers, so no two seeds share a number.
    int count = 0;
    const auto seed = [&](const char* fuzzer, const QByteArray& bytes) {
        writeFile(QString("%1/%2/seed-%3").arg(argv[1], fuzzer).arg(++count), bytes);
    };
    // Writes the input as it is and gzipped. Random changes to a gzip stream seldom leave one that
    // unpacks, so the plain form lets mutations get at the content.
    const auto seedPlainAndWrapped = [&](const char* fuzzer, const QByteArray& bytes) {
        seed(fuzzer, bytes);
        seed(fuzzer, gzip(bytes));
    };

    seedPlainAndWrapped("container", Container::complete().bytes());
    // Still fits a float, whose largest value is about 3.4e38, but doubling it would overflow.
    seedPlainAndWrapped("container", Container{R"({"BaselineExposure": {"1": 3e38}})"}.bytes());
    seedPlainAndWrapped("container", Container{R"({"ColorMatrix1":
        "214748 -214749 99999999999999999999 .5 +0.5 12.5 1e9 \u0000 \t1"})"}
                                         .bytes());
    seedPlainAndWrapped("dcp", Dcp::complete().bytes());
    seedPlainAndWrapped("dcp", Dcp::complete(QDataStream::BigEndian).bytes());
    for (const Table& table :
         {Table::varied(2, 2, 1, 1000), Table::uniform(1, 2, 2, {NAN, INFINITY, 3e38f})}) {
        seedPlainAndWrapped("container", Container{.lookTable = table.lookTableChunk()}.bytes());
        seedPlainAndWrapped("dcp", Dcp().addLookTable(table).bytes());
    }

    // The lines are maker, camera, tag and value. The camera "../outside" makes the path
    // ":/profiles/../outside.gz", which leads to a file that the metadata fuzzer plants to catch
    // such an escape.
    for (const char* metadata : {
             "Canon\nCanon Fixture\nMakerNotes:CameraPictureStyle\n129",
             "Canon\nCanon Fixture\nXMP:Lumarel\nA_B/../../../../outside",
             "NIKON\n../outside\nMakerNotes:PictureControlName\nVivid",
             "SONY\nSony Fixture\nMakerNotes:CreativeStyle\nStandard",
             "Olympus\nOlympus Fixture\nMakerNotes:PictureMode\n1 2",
             "Panasonic\nPanasonic Fixture\nMakerNotes:PhotoStyle\n8",
             "OM Digital Solutions\nOM Digital Solutions Fixture\nMakerNotes:PictureMode\n256",
         })
        seed("metadata", metadata);
}
