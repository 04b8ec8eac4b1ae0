// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace record {

// Where the school's PostgreSQL server is and who we are on it. An empty
// host lets libpq take its own default (the local socket); an empty password
// lets it look in PGPASSWORD and ~/.pgpass itself.
struct ServerAddress
{
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString sslmode; // libpq's: disable, prefer, require, verify-ca, verify-full

    bool isNamed() const { return !database.isEmpty(); }
    // user@host:port/database, for the lines the user reads; never the password.
    QString shown() const;
    // The postgresql:// URL that names it, without the password.
    QString url() const;
    // The libpq options Qt's driver passes on, with a short connect timeout
    // so that a server that does not answer is given up soon.
    QString connectOptions() const;
};

// True for postgresql://... and postgres://...
bool isServerUrl(const QString &text);
// The address a postgresql://user[:password]@host[:port]/database[?sslmode=...]
// URL names (?host= and ?sslmode= as libpq takes them), or nothing when it is not one.
std::optional<ServerAddress> serverAddressOf(const QString &url);

} // namespace record
