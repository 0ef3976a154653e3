/*
 * Gathers a description of the machine from Linux's /proc and /sys text files and hands it to
 * Google Benchmark as named context values. An unreadable file becomes an empty string and a field
 * that is not found becomes "?", so neither stops the run. The library prints the context ahead of
 * the results, so addMachineContext has to be called before the benchmarks run.
 */
#include "machine_context.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "simd/instruction_set.h"

namespace mv {

namespace {

std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string cpuinfoField(const std::string& name) {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        // The first matching line wins, so the first processor listed answers.
        if (line.rfind(name, 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
        }
    }
    return "?";
}

// A virtual machine may name only the line ("AMD EPYC"); family and model tell the generation.
std::string cpuModel() {
    // The tab in "model\t" keeps the prefix from matching the "model name" line.
    return cpuinfoField("model name") + " (family " + cpuinfoField("cpu family") + ", model " +
           cpuinfoField("model\t") + ")";
}

// "L1d 48K, L1i 32K, L2 1024K per core; L3 32768K shared by 15" from the first core's caches.
std::string caches() {
    std::ostringstream out;
    for (int index = 0;; ++index) {
        const std::string dir = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        const std::string level = firstLine(dir + "level");
        // firstLine gives an empty string for a file it cannot open, so the first index without a
        // level ends the list.
        if (level.empty()) break;
        const std::string type = firstLine(dir + "type");
        // "0" alone means the first core has the cache to itself; a list such as "0,64" is printed
        // as it stands.
        const std::string shared = firstLine(dir + "shared_cpu_list");
        if (index > 0) out << ", ";
        out << "L" << level
            << (type == "Data"          ? "d"
                : type == "Instruction" ? "i"
                                        : "")
            << " " << firstLine(dir + "size") << (shared == "0" ? " per core" : " shared by cores " + shared);
    }
    return out.str();
}

}  // namespace

void addMachineContext() {
    benchmark::AddCustomContext("cpu_model", cpuModel());
    benchmark::AddCustomContext("cpu_cores", std::to_string(std::thread::hardware_concurrency()));
    benchmark::AddCustomContext("cpu_caches", caches());
    benchmark::AddCustomContext("frame_instruction_set", simd::instructionSetName(simd::bestInstructionSet()));
}

}  // namespace mv
