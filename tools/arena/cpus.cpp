#include "tools/arena/cpus.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace korvani {

namespace {

// A quota of `quota` microseconds in every `period`, in whole CPUs rounded up; nothing when the
// numbers say "no quota" or make no sense.
std::optional<int> CpusOf(double quota, double period) {
  if (!(quota > 0) || !(period > 0)) return std::nullopt;
  return std::max(1, static_cast<int>(std::ceil(quota / period - 1e-9)));
}

std::optional<int> Tighter(std::optional<int> a, std::optional<int> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// cgroup v2: "max 100000" or "QUOTA PERIOD".
std::optional<int> ReadCpuMax(const std::filesystem::path& group) {
  std::ifstream in(group / "cpu.max");
  std::string quota;
  double period = 0;
  if (!(in >> quota >> period) || quota == "max") return std::nullopt;
  try {
    return CpusOf(std::stod(quota), period);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// cgroup v1: cpu.cfs_quota_us (-1 for none) and cpu.cfs_period_us.
std::optional<int> ReadCfsQuota(const std::filesystem::path& group) {
  std::ifstream quota_in(group / "cpu.cfs_quota_us");
  std::ifstream period_in(group / "cpu.cfs_period_us");
  double quota = 0;
  double period = 0;
  if (!(quota_in >> quota) || !(period_in >> period)) return std::nullopt;
  return CpusOf(quota, period);
}

// The tightest quota of the group at `path` under `mount` and of every group above it.
template <typename Read>
std::optional<int> TightestUpwards(const std::filesystem::path& mount, std::string path,
                                   Read read) {
  std::optional<int> tightest;
  while (true) {
    tightest = Tighter(tightest, read(mount / std::filesystem::path(path).relative_path()));
    if (path.empty() || path == "/") break;
    const size_t slash = path.find_last_of('/');
    path = slash == std::string::npos ? "" : path.substr(0, slash);
  }
  return tightest;
}

int AffinityCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

}  // namespace

std::optional<int> CgroupCpuQuota(std::string_view membership, const std::filesystem::path& root) {
  std::optional<int> tightest;
  std::istringstream lines{std::string(membership)};
  std::string line;
  // Each line: "ID:CONTROLLERS:PATH"; cgroup v2 has ID 0 and no controllers.
  while (std::getline(lines, line)) {
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      // The unified hierarchy, mounted at the root or, beside v1 controllers, at "unified".
      for (const auto& mount : {root, root / "unified"})
        tightest = Tighter(tightest, TightestUpwards(mount, path, ReadCpuMax));
      continue;
    }
    std::stringstream names(controllers);
    std::string name;
    bool has_cpu = false;
    while (std::getline(names, name, ',')) has_cpu = has_cpu || name == "cpu";
    if (!has_cpu) continue;
    for (const auto& mount : {root / controllers, root / "cpu"})
      tightest = Tighter(tightest, TightestUpwards(mount, path, ReadCfsQuota));
  }
  return tightest;
}

int UsableCpus() {
  const int affinity = AffinityCpus();
  std::ifstream in("/proc/self/cgroup");
  std::stringstream membership;
  membership << in.rdbuf();
  const std::optional<int> quota = CgroupCpuQuota(membership.str(), "/sys/fs/cgroup");
  return quota ? std::min(affinity, *quota) : affinity;
}

}  // namespace korvani
