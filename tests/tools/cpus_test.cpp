// How many CPUs the arena may use under a cgroup quota, on hand-made cgroup trees of both
// versions.

#include "tools/arena/cpus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace korvani {
namespace {

// Table-driven check of a quota reader that takes the membership text and the root directory as
// arguments, so no case depends on the machine's own cgroups. Each case's files are written under
// a temporary root, the reader is run on them, and its answer is compared with the expected count.
// All cases share that one root, so it is emptied before each.
struct QuotaCase {
  const char* name;
  const char* membership;                    // what /proc/self/cgroup says
  std::map<std::string, std::string> files;  // path under the root: contents
  // Empty when no limit applies or none can be read, which is distinct from any count.
  std::optional<int> cpus;
};

TEST(CgroupCpuQuota, ReadsTheTightestQuotaOfTheGroupAndItsParents) {
  // A count is quota over period, rounded up: 150000 / 100000 = 1.5 gives 2. With 3 CPUs on the
  // parent and 8 on the group, the smaller, 3, wins.
  const QuotaCase cases[] = {
      {"v2, no quota", "0::/job\n", {{"job/cpu.max", "max 100000\n"}}, std::nullopt},
      {"v2, two CPUs", "0::/job\n", {{"job/cpu.max", "200000 100000\n"}}, 2},
      {"v2, a share of a CPU rounds up", "0::/job\n", {{"job/cpu.max", "150000 100000\n"}}, 2},
      {"v2, half a CPU is still one", "0::/job\n", {{"job/cpu.max", "50000 100000\n"}}, 1},
      {"v2, a parent's quota is tighter",
       "0::/slice/job\n",
       {{"slice/cpu.max", "300000 100000\n"}, {"slice/job/cpu.max", "800000 100000\n"}},
       3},
      {"v2 beside v1, mounted at unified",
       "1:cpu:/\n0::/job\n",
       {{"unified/job/cpu.max", "400000 100000\n"},
        {"cpu/cpu.cfs_quota_us", "-1\n"},
        {"cpu/cpu.cfs_period_us", "100000\n"}},
       4},
      {"v1, no quota",
       "4:cpu,cpuacct:/docker/x\n",
       {{"cpu,cpuacct/docker/x/cpu.cfs_quota_us", "-1\n"},
        {"cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"}},
       std::nullopt},
      {"v1, six CPUs",
       "4:cpu,cpuacct:/docker/x\n",
       {{"cpu,cpuacct/docker/x/cpu.cfs_quota_us", "600000\n"},
        {"cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"}},
       6},
      {"v1, a controller without cpu is not read",
       "4:memory:/x\n",
       {{"memory/x/cpu.cfs_quota_us", "100000\n"}, {"memory/x/cpu.cfs_period_us", "100000\n"}},
       std::nullopt},
      {"no cgroup files at all", "0::/\n", {}, std::nullopt},
      {"unreadable numbers", "0::/job\n", {{"job/cpu.max", "lots 100000\n"}}, std::nullopt},
  };
  // The process id keeps test processes running at the same time out of each other's trees.
  const auto root =
      std::filesystem::temp_directory_path() /
      ("korvani-cgroup-" + std::to_string(getpid()));
  for (const QuotaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases reuse job/cpu.max, and a leftover file would give the case without files a
    // quota.
    std::filesystem::remove_all(root);
    for (const auto& [path, contents] : c.files) {
      std::filesystem::create_directories((root / path).parent_path());
      // The temporary stream closes at the end of this statement, so the contents are on file
      // before the reader opens it.
      std::ofstream(root / path) << contents;
    }
    // In the case without files the root itself does not exist here.
    EXPECT_EQ(CgroupCpuQuota(c.membership, root), c.cpus);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace korvani
