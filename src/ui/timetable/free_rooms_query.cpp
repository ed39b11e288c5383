// The free-rooms icon of the timetable window: the school's room list against the rooms of the
// timetable on screen.
#include "ui/timetable/timetable_window.h"

#include "core/common/globals.h"
#include "core/server/http_fetch.h"
#include "core/timetable/free_rooms.h"
#include "core/timetable/timetable_grid.h"
#include "ui/common/error_report.h"

#include <QLabel>

void TForm2::Image2Click()
{
    // The room list is fetched with its own byte limit, kRoomListMaxBytes.
    const QString body
        = ZaprosHTTP(serverFileUrl(QStringLiteral("raspisanie"), QStringLiteral("kab.ini")),
                     FetchLimits { .maxBytes = kRoomListMaxBytes });
    // A failed download and an empty list are told apart and reported differently; neither goes on
    // to the search.
    if (body == kDownloadError) {
        informUser(QStringLiteral("Сервер временно недоступен. Попробуйте позже."));
        return;
    }
    if (body.isEmpty()) {
        informUser(QStringLiteral("Список кабинетов на сервере пуст"));
        return;
    }
    QList<QStringList> roomsByLesson;
    // Row and column 0 are the header and number cells, so both loops start at 1. The size checks
    // keep a grid made smaller than kol_ur or kol_klas from being read past its end.
    for (int i = 1; i <= kol_ur && i < rasp.kab.size(); ++i) {
        QStringList fields;
        for (int j = 1; j <= kol_klas && j < rasp.kab[i].size(); ++j)
            fields << rasp.kab[i][j]->text();
        roomsByLesson << fields;
    }
    // The result is only emitted here; the window that shows it is opened by whoever listens.
    const FreeRooms free = findFreeRooms(splitRoomList(body), roomsByLesson);
    Q_EMIT freeRoomsFound(free.perLesson, free.columnWidth);
}
