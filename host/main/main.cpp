// The program's entry: the application, numbers in the "C" locale, the
// host's application object, its start-up and its loop.
#include <clocale>

#include <QApplication>

#include "QuarvDeskApp.h"

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Qt took the locale from the environment; numbers stay in "C".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName("Dravik");
    QApplication::setApplicationName(kAppName);

    int result = 0;
    {
        CQuarvDeskApp app;
        // Another copy took over: this one ends quietly.
        if (!app.InitInstance(QApplication::arguments()))
            return 0;
        result = app.Run();
        app.ExitInstance();
    }
    return result;
}
