// What the benchmarks run on: a school server folder with a scheme list of ten schemes, a
// timetable of 40 classes by 8 lessons, the room list and a menu page, served on loopback by the
// reference school server; and the program's windows on a fresh data folder, as at a real start.
#pragma once

#include "school_server_thread.h"

#include <QTemporaryDir>
#include <memory>

class BenchSchool
{
public:
    // Writes the server's files, the timetable and the menu under `date` (as the program names
    // it, 07.12.2026), and starts the server.
    explicit BenchSchool(const QString &date);
    quint16 handshakePort() const { return m_server->server()->handshakePort(); }
    quint16 httpPort() const { return m_server->server()->httpPort(); }

private:
    QTemporaryDir m_root;
    std::unique_ptr<SchoolServerThread> m_server;
};

// The program's windows on a fresh data folder (the current directory from then on) with the
// start-up sequence run, and the real media player; the globals point at `school`'s HTTP port
// with its credentials, as after a handshake.
class BenchProgram
{
public:
    BenchProgram();
    ~BenchProgram();
    void useServer(const BenchSchool &school);

private:
    QTemporaryDir m_data;
};

// Runs the event loop for `ms` milliseconds.
void runEvents(int ms);
