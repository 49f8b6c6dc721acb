#pragma once
// The game needs a graphical display. Where Qt can open none, it writes its platform plugin's
// complaints and advice to reinstall the application, then aborts; the game says instead, in
// one line, that it needs a graphical display and what it tried (the platform, and the variable
// that names its display), and exits with status 1.

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace korvani {

class DisplayNeeded {
 public:
  // Holds Qt's messages back from here on, to be made before the application. `argv` is the
  // command line the application is given.
  DisplayNeeded(int argc, char** argv);
  // Lets Qt's messages go, as Opened does.
  ~DisplayNeeded();
  DisplayNeeded(const DisplayNeeded&) = delete;
  DisplayNeeded& operator=(const DisplayNeeded&) = delete;

  // The application has its display: what Qt said meanwhile goes out as Qt would have written
  // it, and Qt writes its messages itself from now on.
  void Opened();

 private:
  struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
  };

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
  // Where no platform could start: says so in one line and ends the program with status 1.
  [[noreturn]] void ExplainAndExit() const;

  // What named the platform to try, if anything did: "-platform" or "QT_QPA_PLATFORM".
  std::string named_by_;
  QtMessageHandler previous_ = nullptr;
  bool holding_ = false;
  // Qt may write from a thread of its own.
  mutable std::mutex mutex_;
  std::vector<HeldMessage> held_;
  // The platforms Qt tried and could not start, in its order.
  std::vector<std::string> tried_;
};

}  // namespace korvani
