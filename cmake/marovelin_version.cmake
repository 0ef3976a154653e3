# The one version of Marovelin is the VERSION of project() in the top CMakeLists.txt; the commit
# a build comes from, and that commit's time (the date of the manual pages and of every file in
# the Debian package), are read here at configure time.
#
# In a git checkout they come from git. A source archive made by `git archive` has no history,
# but git fills in source_commit.txt as it writes the archive (export-subst in .gitattributes);
# anywhere else the commit is "unknown" and the time is left to the tools.

# The version written in project() of the top CMakeLists.txt, for the browser edition's own
# CMake project, which is configured apart.
function(marovelin_project_version source_dir out)
  file(STRINGS ${source_dir}/CMakeLists.txt line REGEX "^project\\(Marovelin VERSION [0-9.]+")
  string(REGEX MATCH "VERSION ([0-9.]+)" ignored "${line}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no project(Marovelin VERSION ...) in ${source_dir}/CMakeLists.txt")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Sets commit_var to the short commit hash and time_var to its commit time in seconds since
# 1970 (empty when unknown).
function(marovelin_source_commit source_dir commit_var time_var)
  set(commit "")
  set(time "")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${source_dir}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir} rev-parse --short HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir} log -1 --format=%ct HEAD
                      OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    else()
      set(commit "")
    endif()
  endif()
  if(commit STREQUAL "")
    # "commit time" lines as git archive wrote them; unfilled placeholders start with '$'.
    file(STRINGS ${source_dir}/cmake/source_commit.txt lines)
    foreach(line ${lines})
      if(line MATCHES "^commit ([0-9a-f]+)$")
        set(commit ${CMAKE_MATCH_1})
      elseif(line MATCHES "^time ([0-9]+)$")
        set(time ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
  if(commit STREQUAL "")
    set(commit unknown)
  endif()
  set(${commit_var} ${commit} PARENT_SCOPE)
  set(${time_var} "${time}" PARENT_SCOPE)
endfunction()
