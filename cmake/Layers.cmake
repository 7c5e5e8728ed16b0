# Each layer of the program is a library of its own, made from one folder of src. A layer's
# headers are reached as "folder/name.h" through an include root in the build tree that holds
# that one folder and nothing else, so a file sees only the headers of its own layer and of the
# layers it links: a config file that names a ui header does not build.
#
#   velmora_layer(TARGET FOLDER)  adds the include root of src/FOLDER to TARGET (PUBLIC)
function(velmora_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC RESULT failed)
    if(failed)
      # A file system without symbolic links: the whole source tree is then the root, and the
      # layers are kept by convention only.
      message(WARNING "No include root for ${folder} (${failed}): layers are not checked")
      set(root ${PROJECT_SOURCE_DIR}/src)
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
