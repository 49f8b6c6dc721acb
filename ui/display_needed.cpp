#include "ui/display_needed.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace korvani {

namespace {

// Qt's message handler is a plain function: it finds the watch under way here. Only the start of
// main sets it, and the watch's destructor clears it.
DisplayNeeded* watch = nullptr;

// Qt's category for loading its platform plugins, whose messages name each platform it tried:
//   Could not load the Qt platform plugin "xcb" in "" even though it was found.
//   Could not find the Qt platform plugin "bogus" in ""
constexpr std::string_view kPluginCategory = "qt.qpa.plugin";

// The platform a plugin message names, between its first pair of quotes; "" if none.
std::string PlatformNamed(const QString& text) {
  const qsizetype open = text.indexOf(QLatin1Char('"'));
  const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
  if (close <= open + 1) return "";
  return text.mid(open + 1, close - open - 1).toStdString();
}

// The variable that names the display of a platform, and how it stands: "DISPLAY=:1",
// "DISPLAY not set"; "" for a platform that has none.
std::string DisplayVariable(std::string_view platform) {
  const char* name = platform == "xcb"                 ? "DISPLAY"
                     : platform.starts_with("wayland") ? "WAYLAND_DISPLAY"
                                                       : nullptr;
  if (name == nullptr) return "";
  const QByteArray value = qgetenv(name);
  if (value.isEmpty()) return std::string(name) + " not set";
  return std::string(name) + "=" + value.toStdString();
}

}  // namespace

DisplayNeeded::DisplayNeeded(int argc, char** argv) {
  // As the application reads them: -platform (or --platform) over QT_QPA_PLATFORM.
  if (!qgetenv("QT_QPA_PLATFORM").isEmpty()) named_by_ = "QT_QPA_PLATFORM";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      named_by_ = "-platform";
    }
  }
  watch = this;
  holding_ = true;
  previous_ = qInstallMessageHandler(&DisplayNeeded::Hold);
}

DisplayNeeded::~DisplayNeeded() {
  Opened();
  watch = nullptr;
}

void DisplayNeeded::Opened() {
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!holding_) return;
    holding_ = false;
    held.swap(held_);
  }
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
}

void DisplayNeeded::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  DisplayNeeded& self = *watch;
  const std::string category = context.category != nullptr ? context.category : "";
  {
    const std::lock_guard<std::mutex> lock(self.mutex_);
    if (category == kPluginCategory) {
      if (std::string platform = PlatformNamed(text); !platform.empty()) {
        self.tried_.push_back(std::move(platform));
      }
    }
    if (type != QtFatalMsg) {
      self.held_.push_back({type, context.file != nullptr ? context.file : "", context.line,
                            context.function != nullptr ? context.function : "", category, text});
      return;
    }
  }
  // The one fatal message of a start without a platform ("... no Qt platform plugin could be
  // initialized ..."); any other goes out as Qt writes it, after what was held.
  if (text.contains(QStringLiteral("platform plugin"))) self.ExplainAndExit();
  self.Opened();
  qt_message_output(type, context, text);
}

void DisplayNeeded::ExplainAndExit() const {
  std::string line = "korvani: needs a graphical display; tried ";
  if (tried_.empty()) {
    // Should Qt name no platform, the display variable of its usual one says what was there.
    line += "Qt's default platform with " + DisplayVariable("xcb");
  }
  for (size_t i = 0; i < tried_.size(); ++i) {
    if (i > 0) line += ", then ";
    line += (i == 0 ? "platform " : "") + tried_[i];
    if (const std::string variable = DisplayVariable(tried_[i]); !variable.empty()) {
      line += " with " + variable;
    }
  }
  if (!named_by_.empty()) line += ", named by " + named_by_;
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Straight out: the application is half made, and nothing of the game has begun.
  std::_Exit(1);
}

}  // namespace korvani
