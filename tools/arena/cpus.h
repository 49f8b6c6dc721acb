#pragma once
// How many CPUs the arena may play on: those of the process's affinity mask (taskset, a batch
// system's binding), fewer when a cgroup quota gives the process less time than that
// (containers, systemd's CPUQuota, a batch system's allocation).

#include <filesystem>
#include <optional>
#include <string_view>

namespace korvani {

// The CPUs of this process's affinity mask, or of the machine when that cannot be read, cut to
// its cgroup quota where one is set; at least 1.
int UsableCpus();

// The tightest CPU quota that the cgroup files under `root` (normally /sys/fs/cgroup) set for a
// process whose /proc/self/cgroup reads `membership`: in its own group or any group above it,
// from cgroup v2's cpu.max or v1's cpu.cfs_quota_us over cpu.cfs_period_us, in whole CPUs
// rounded up. Nothing when no quota is set.
std::optional<int> CgroupCpuQuota(std::string_view membership, const std::filesystem::path& root);

}  // namespace korvani
