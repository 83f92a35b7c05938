// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/VersionInfo.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>

// The version information is a Qt resource; a build without it throws here, before Value() can
// read anything.
VersionInfo::VersionInfo() : path_(QStringLiteral(":/version/VERSIONINFO")) {
    if (!QFile::exists(path_)) {
        throw std::runtime_error("The program carries no version information.");
    }
}

QString VersionInfo::Value(const QString& key) const {
    const QSettings settings(path_, QSettings::IniFormat);
    // A bare key is looked up in the Version group, so "FileVersion" reads "Version/FileVersion",
    // while "Build/Date" is used as given.
    const QString group = key.contains(u'/') ? key : QStringLiteral("Version/") + key;
    const QVariant value = settings.value(group);
    // An absent key throws instead of yielding an empty string.
    if (!value.isValid()) {
        throw std::runtime_error("The version information has no \"" + key.toStdString() + "\".");
    }
    return value.toString();
}
