// Korvani: four-player shogi on one board.

#include <QApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "game/game.h"
#include "ui/display_needed.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"
#include "ui/main_window.h"

// Starts the game: the application and its title, the main window Form1 (which opens on the
// setup screen), the hidden help window Form2 and the hidden record window, then the message
// loop until Form1 is closed. Without a graphical display it says so and ends with status 1.
int main(int argc, char** argv) {
  korvani::DisplayNeeded display(argc, argv);
  QApplication app(argc, argv);
  display.Opened();
  QApplication::setApplicationName(QStringLiteral("Korvani"));
  QGuiApplication::setDesktopFileName(QStringLiteral("korvani"));
  // Qt's own texts (the help text's context menu, for one) in Japanese, where installed.
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_ja"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_texts);
  }

  korvani::Game game;
  korvani::TForm1 Form1(game);
  korvani::TForm2 Form2;
  Form1.SetHelpWindow(&Form2);
  korvani::KifuWindow kifu;
  Form1.SetRecordWindow(&kifu);
  Form1.show();
  return QApplication::exec();
}
