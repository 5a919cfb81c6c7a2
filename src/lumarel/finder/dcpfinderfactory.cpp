/*
 * Chooses a finder by searching a table of maker names from the top and calling the function
 * stored beside the first match. The stored functions are instances of one template and differ
 * only in the class they make.
 */
#include <lumarel/finder/dcpfinderfactory.h>

#include <lumarel/finder/makerfinders_p.h>

namespace {

template <typename Finder>
std::shared_ptr<DcpFinder> make(const RMetadata& metadata)
{
    return std::make_shared<Finder>(metadata);
}

struct Maker {
    const char* name;
    std::shared_ptr<DcpFinder> (*makeFinder)(const RMetadata&);
};

// clang-format off
constexpr Maker makers[] = {
    {"Canon",                make<CanonDcpFinder>},
    {"Nikon",                make<NikonDcpFinder>},
    {"Sony",                 make<SonyDcpFinder>},
    {"Olympus",              make<OlympusDcpFinder>},
    {"Panasonic",            make<PanasonicDcpFinder>},
    {"OM Digital Solutions", make<OMDcpFinder>},
};
// clang-format on

} // namespace

std::shared_ptr<DcpFinder> DcpFinderfactory::get(QString& maker, const RMetadata& metadata)
{
    for (const auto& [name, makeFinder] : makers) {
        // The name may stand anywhere in the text, so "NIKON CORPORATION" matches "Nikon".
        if (maker.contains(name, Qt::CaseInsensitive))
            return makeFinder(metadata);
    }
    return nullptr;
}
