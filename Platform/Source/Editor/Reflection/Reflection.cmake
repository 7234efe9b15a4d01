# The stand-in's header tool. A module's reflected classes (UCLASS, with UFUNCTION static
# functions) are read from its headers when the build is configured; for each header it writes
# <Name>.generated.h (which the header includes, as the engine requires) and <Name>.gen.cpp,
# which registers the script-callable static functions with the editor's Python when the
# module's library is loaded. Editing a listed header configures the build again.
set(FARLUME_REFLECTION_TOOL ${CMAKE_CURRENT_LIST_DIR}/generate_reflection.py CACHE INTERNAL "")

function(farlume_reflection Target)
	cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
	set(OutputDir ${CMAKE_CURRENT_BINARY_DIR}/Reflection/${Target})
	file(MAKE_DIRECTORY ${OutputDir})
	foreach(Header ${ARG_HEADERS})
		get_filename_component(HeaderPath ${Header} ABSOLUTE)
		get_filename_component(Stem ${Header} NAME_WE)
		execute_process(
			COMMAND ${Python3_EXECUTABLE} ${FARLUME_REFLECTION_TOOL} ${HeaderPath} ${OutputDir}
			RESULT_VARIABLE Result
			ERROR_VARIABLE Message)
		if(NOT Result EQUAL 0)
			message(FATAL_ERROR "Reflection of ${HeaderPath} failed: ${Message}")
		endif()
		set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HeaderPath} ${FARLUME_REFLECTION_TOOL})
		target_sources(${Target} PRIVATE ${OutputDir}/${Stem}.gen.cpp)
		# The generated registration, like the engine's generated code, reaches the editor's
		# Python machinery; the module's own sources do not.
		set_source_files_properties(${OutputDir}/${Stem}.gen.cpp PROPERTIES
			INCLUDE_DIRECTORIES ${FARLUME_PLATFORM_INCLUDE_ROOT}/StandIn
			SKIP_UNITY_BUILD_INCLUSION ON)
	endforeach()
	target_include_directories(${Target} PUBLIC ${OutputDir})
endfunction()
