#pragma once

#include <QByteArray>

/// Takes a look and a container along the whole road of a host: both readers, the overlay, the ISO
/// choice, the noise model and apply(). Aborts if a pixel differs from the reference's.
void develop(const QByteArray& look, const QByteArray& container);
