#include "shell/window_presence.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The name of a place of a folder, by what the folder is rather than how it
// is spelled: a link or a relative path names the same folder.
std::optional<std::string> PlaceName(const std::filesystem::path& folder, int place) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return std::nullopt;
  return "velmora-window/" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + "/" +
         std::to_string(place);
}

// A socket bound to the abstract name, or -1 (EADDRINUSE in errno: another
// window holds it).
int Bind(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // A leading NUL: the abstract namespace, nothing on disk.
  const std::size_t n = std::min(name.size(), sizeof addr.sun_path - 1);
  std::memcpy(addr.sun_path + 1, name.data(), n);
  const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

WindowPresence WindowPresence::Take(const std::filesystem::path& folder) {
  WindowPresence p;
  for (int place = 0; place < kWindowPlaces; ++place) {
    const std::optional<std::string> name = PlaceName(folder, place);
    if (!name) return p;
    const int fd = Bind(*name);
    if (fd >= 0) {
      p.fd_ = fd;
      p.place_ = place;
      return p;
    }
    if (errno != EADDRINUSE) return p;
  }
  return p;
}

WindowPresence::WindowPresence(WindowPresence&& other) noexcept
    : fd_(other.fd_), place_(other.place_) {
  other.fd_ = -1;
  other.place_ = -1;
}

WindowPresence& WindowPresence::operator=(WindowPresence&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    place_ = other.place_;
    other.fd_ = -1;
    other.place_ = -1;
  }
  return *this;
}

WindowPresence::~WindowPresence() {
  if (fd_ >= 0) ::close(fd_);
}

int OpenWindows(const std::filesystem::path& folder) {
  int open = 0;
  for (int place = 0; place < kWindowPlaces; ++place) {
    const std::optional<std::string> name = PlaceName(folder, place);
    if (!name) return 0;
    const int fd = Bind(*name);
    if (fd >= 0) {
      ::close(fd);  // a free place, only tried
    } else if (errno == EADDRINUSE) {
      ++open;
    }
  }
  return open;
}

std::string AnotherWindowText(std::string_view folder) {
  return "В папке " + std::string(folder) +
         " уже открыто другое окно Velmora. Окна работают с одними файлами: «Пуск» одного "
         "ждет конца запуска другого, а настройки (TM_Book.txt) сохранит окно, закрытое "
         "последним";
}

std::string WindowOpenBatchText(std::string_view folder) {
  return "в папке " + std::string(folder) +
         " открыто окно Velmora: параметры, не заданные здесь, взяты из настроек, сохраненных "
         "окном при его последнем закрытии, а не из того, что окно показывает сейчас";
}
