#pragma once

#include <QString>

// The identification values the store rewrites at every start; the web
// address is also the About dialog's link.
namespace ProductInfo {

inline const QString DisplayName = QStringLiteral("Quinarelle");
inline const QString Version = QStringLiteral("1.0");
inline const QString WebAddress = QStringLiteral("https://oakhollows.example/quinarelle");

} // namespace ProductInfo
