// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Reads the version information built into the program.
class VersionInfo {
public:
    // Opens the built-in version information; throws std::runtime_error if it is missing.
    VersionInfo();

    // The value of `key` ("ProductVersion", "FileVersion"); throws if the key is absent.
    QString Value(const QString& key) const;

    // When the program was built.
    QString BuildDate() const { return Value(QStringLiteral("Build/Date")); }
    int BuildHour() const { return Value(QStringLiteral("Build/Hour")).toInt(); }
    int BuildMinute() const { return Value(QStringLiteral("Build/Minute")).toInt(); }

private:
    QString path_;
};
