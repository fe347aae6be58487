# Writes a C++ source holding text files as character arrays:
#   cmake -DOUT=<file.cpp> -DFILES="<symbol>=<path>;..." -P EmbedText.cmake
# Each file becomes `extern const char <symbol>[]`, its text unchanged.
set(out "// Made at build time from the files named below; edit those instead.\n")
foreach(pair ${FILES})
  string(FIND "${pair}" "=" eq)
  string(SUBSTRING "${pair}" 0 ${eq} symbol)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${pair}" ${start} -1 path)
  file(READ "${path}" content)
  string(FIND "${content}" ")kv_embed\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} holds the text that ends an embedded file")
  endif()
  get_filename_component(name "${path}" NAME)
  string(APPEND out "// ${name}\nextern const char ${symbol}[] = R\"kv_embed(${content})kv_embed\";\n")
endforeach()
file(WRITE "${OUT}" "${out}")
