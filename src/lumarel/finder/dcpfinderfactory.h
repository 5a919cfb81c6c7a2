#pragma once

#include <lumarel/finder/dcpfinder.h>
#include <lumarel/lumarel_export.h>

#include <QString>

#include <memory>

/// Where a host gets its DcpFinder.
class LUMAREL_EXPORT DcpFinderfactory
{
public:
    /// A new finder for the first of Canon, Nikon, Sony, Olympus, Panasonic and OM Digital
    /// Solutions whose name `maker` contains, in any case; null for any other maker. `maker` is
    /// only read. `metadata` must outlive the finder, and so must the loaded library.
    static std::shared_ptr<DcpFinder> get(QString& maker, const RMetadata& metadata);
};
